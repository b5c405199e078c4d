/*
 * Exercises the sound-effect player through its pool of 30 audio sources: a request takes the
 * first source in order that is not playing, and is dropped when none is free. CreatePlayers has
 * to run before a test uses the manager. Mute is looked at when an effect starts, not when it is
 * asked for, while volume changes also reach effects already playing. Time moves on by frames of
 * 1/60 s, so the expected moments follow from frame counts, pitch and time scale.
 */
#include "services/se_manager.h"

#include <gtest/gtest.h>

#include <string>

#include "core/player_options.h"
#include "core/user_data.h"
#include "platform/log/log.h"
#include "services/audio_name.h"
#include "support/audio_players.h"

namespace slugger {
namespace {

class SEManagerTest : public testing_support::AudioPlayersFixture {
 protected:
  int Playing() const {
    int playing = 0;
    for (const AudioSource* source : _se->AudioSources()) playing += source->IsPlaying() ? 1 : 0;
    return playing;
  }
};

TEST_F(SEManagerTest, InitialisesThirtyOneShotSourcesAtFullVolumeWithTheEffectsFolder) {
  CreatePlayers();
  EXPECT_FALSE(_se->IsBGM());
  ASSERT_EQ(_se->AudioSources().size(), 30u);
  for (const AudioSource* source : _se->AudioSources()) {
    EXPECT_FALSE(source->loop);
    EXPECT_FALSE(source->playOnAwake);
    EXPECT_FLOAT_EQ(source->volume, 1.0f);
  }
  EXPECT_NE(_se->FindClip(AudioName::SE_HIT), nullptr);
  EXPECT_EQ(_se->FindClip(AudioName::TOVARIX_BGM), nullptr);
}

TEST_F(SEManagerTest, TheThirtyFirstEffectIsDroppedWhileTheOthersPlayOn) {
  CreatePlayers();
  _se->PlaySE(AudioName::SE_THROW, 0.0f, 1.5f, 0.8f);
  const AudioSource& first = *_se->AudioSources()[0];
  EXPECT_TRUE(first.IsPlaying());
  EXPECT_FLOAT_EQ(first.pitch, 1.5f);
  EXPECT_FLOAT_EQ(first.volume, 0.8f);
  RunFrames(6);
  for (int i = 1; i < 30; ++i) _se->PlaySE(AudioName::SE_HIT);
  EXPECT_EQ(Playing(), 30);

  _se->PlaySE(AudioName::SE_HIT);
  EXPECT_EQ(Playing(), 30);
  // Nothing was restarted or taken over: the first effect is where it was.
  EXPECT_EQ(first.clip->Name(), AudioName::SE_THROW);
  // Six frames are 0.1 s, and at pitch 1.5 the clip moves on by 0.15 s.
  EXPECT_DOUBLE_EQ(first.Time(), 0.15);

  // The throw (0.5 s at pitch 1.5) ends first; the next effect takes its source, the first in order.
  RunFrames(14);
  // Twenty frames in all are a third of a second, which at pitch 1.5 covers the whole 0.5 s clip.
  EXPECT_FALSE(first.IsPlaying());
  EXPECT_EQ(Playing(), 29);
  _se->PlaySE(AudioName::SE_HIT);
  EXPECT_TRUE(first.IsPlaying());
  EXPECT_EQ(first.clip->Name(), AudioName::SE_HIT);
  EXPECT_FLOAT_EQ(first.pitch, 1.0f);
}

TEST_F(SEManagerTest, MutingKeepsEffectsFromStartingButDoesNotCutThosePlaying) {
  UserData::SetIsMute(true);
  CreatePlayers();
  EXPECT_TRUE(_se->IsMute());
  _se->PlaySE(AudioName::SE_HIT);
  EXPECT_EQ(Playing(), 0);

  UserData::SetIsMute(false);
  _se->PlaySE(AudioName::SE_HIT);
  EXPECT_EQ(Playing(), 1);
  UserData::SetIsMute(true);
  _se->PlaySE(AudioName::SE_THROW);
  EXPECT_EQ(Playing(), 1);
  RunFrames(59);
  EXPECT_EQ(Playing(), 1);
}

TEST_F(SEManagerTest, ADelayedEffectChecksTheMuteWhenItStarts) {
  CreatePlayers();
  // Asked for unmuted, muted before it starts: not heard.
  _se->PlaySE(AudioName::SE_HIT, 0.5f, 1.0f, 1.0f);
  UserData::SetIsMute(true);
  // 40 frames are about 0.67 s, past the 0.5 s delay.
  RunFrames(40);
  EXPECT_EQ(Playing(), 0);

  // Asked for muted, unmuted before it starts: heard, after the delay in game time.
  _se->PlaySE(AudioName::SE_HIT, 0.5f, 1.0f, 1.0f);
  UserData::SetIsMute(false);
  _engine.Clock().SetTimeScale(0.5f);
  RunFrames(59);
  // At half speed a frame adds 1/120 s: 59 of them give about 0.492 s, just short of the delay,
  // and the 60th reaches 0.5 s.
  EXPECT_EQ(Playing(), 0);
  RunFrames(1);
  EXPECT_EQ(Playing(), 1);
}

TEST_F(SEManagerTest, StopSEStopsEverySourcePlayingThatClipAndChangePitchSetsEverySource) {
  CreatePlayers();
  _se->PlaySE(AudioName::SE_HIT);
  _se->PlaySE(AudioName::SE_THROW);
  _se->PlaySE(AudioName::SE_HIT);
  _se->StopSE(AudioName::SE_HIT);
  ASSERT_EQ(Playing(), 1);
  // The requests took sources 0, 1 and 2 in turn, so the throw left playing is on source 1.
  EXPECT_TRUE(_se->AudioSources()[1]->IsPlaying());

  _se->ChangePitch(0.5f);
  EXPECT_FLOAT_EQ(_se->Pitch(), 0.5f);
  for (const AudioSource* source : _se->AudioSources()) EXPECT_FLOAT_EQ(source->pitch, 0.5f);
}

TEST_F(SEManagerTest, EmptyAndUnknownNamesAreLoggedAsPlainLinesAndPlayNothing) {
  CreatePlayers();
  struct Case {
    const char* name;
    const char* line;
  };
  for (const Case& c : {Case{"", "SE名空です。"}, Case{"Nope", "Nopeという名前のSEがありません"}}) {
    // With or without a delay the name is reported once; 20 frames, about 0.33 s, outlast the 0.25
    // s delay, so a second line logged at the start would be caught.
    for (const float delay : {0.0f, 0.25f}) {
      Log::Capture log;
      _se->PlaySE(c.name, delay, 1.0f, 1.0f);
      RunFrames(20);
      ASSERT_EQ(log.Lines().size(), 1u);
      EXPECT_EQ(log.Lines()[0].level, Log::Level::Info);
      EXPECT_EQ(log.Lines()[0].text, c.line);
      EXPECT_EQ(Playing(), 0);
    }
  }
}

TEST_F(SEManagerTest, TheEffectsVolumeScalesEffectsAskedForAndThosePlaying) {
  PlayerOptions::SetEffectsVolume(0.5f);
  CreatePlayers();
  _se->PlaySE(AudioName::SE_HIT, 0.0f, 1.0f, 0.6f);
  _se->PlaySE(AudioName::SE_THROW);
  const auto& sources = _se->AudioSources();
  EXPECT_FLOAT_EQ(sources[0]->volume, 0.6f * 0.5f);
  EXPECT_FLOAT_EQ(sources[1]->volume, 0.5f);

  PlayerOptions::SetEffectsVolume(0.25f);
  EXPECT_TRUE(sources[0]->IsPlaying());
  // Worked out from the volume asked for, 0.6 * 0.25 = 0.15, not from the already scaled 0.3,
  // which would give 0.075.
  EXPECT_FLOAT_EQ(sources[0]->volume, 0.6f * 0.25f);
  EXPECT_FLOAT_EQ(sources[1]->volume, 0.25f);

  // Muted effects stay silent whatever the volume; unmuted, a new one takes the volume of now.
  UserData::SetIsMute(true);
  PlayerOptions::SetEffectsVolume(1.0f);
  _se->PlaySE(AudioName::SE_THROW);
  EXPECT_EQ(Playing(), 2);
  UserData::SetIsMute(false);
  _se->PlaySE(AudioName::SE_THROW, 0.0f, 1.0f, 0.9f);
  EXPECT_EQ(Playing(), 3);
  // The muted throw took no source, so this one gets the third, at 0.9 * 1.0.
  EXPECT_FLOAT_EQ(sources[2]->volume, 0.9f);
}

}  // namespace
}  // namespace slugger
