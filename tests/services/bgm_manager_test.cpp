/*
 * Drives the music player through its requests and settings and checks what reaches its one audio
 * source: the clip, the volume, the position and whether it plays. Settings made before
 * CreatePlayers test what the player takes over at its start, and later ones test how it reacts
 * while live. RunFrames moves time on at 60 frames a second, so positions and fades can be worked
 * out exactly. The expected volume is 0.5, less what a fade has taken off, times the music volume
 * option.
 */
#include "services/bgm_manager.h"

#include <gtest/gtest.h>

#include <string>

#include "core/player_options.h"
#include "core/user_data.h"
#include "platform/audio/audio_listener.h"
#include "platform/log/log.h"
#include "services/audio_name.h"
#include "support/audio_players.h"

namespace slugger {
namespace {

class BGMManagerTest : public testing_support::AudioPlayersFixture {
 protected:
  const AudioSource& Music() const { return _bgm->Source(); }
  // Gives an empty name when the source has no clip, so a comparison fails cleanly instead of
  // reading through null.
  std::string MusicClip() const { return Music().clip != nullptr ? Music().clip->Name() : ""; }
};

TEST_F(BGMManagerTest, InitialisesOneLoopingSourceAtHalfVolumeWithTheMusicFolder) {
  CreatePlayers();
  EXPECT_TRUE(_bgm->IsBGM());
  ASSERT_EQ(_bgm->AudioSources().size(), 1u);
  EXPECT_TRUE(Music().loop);
  EXPECT_FALSE(Music().playOnAwake);
  EXPECT_FLOAT_EQ(Music().volume, 0.5f);
  EXPECT_NE(_bgm->FindClip(AudioName::TOVARIX_BGM), nullptr);
  EXPECT_NE(_bgm->FindClip(SECOND_BGM), nullptr);
  // The sound effect must not be found here, since this player holds the music folder's clips
  // only.
  EXPECT_EQ(_bgm->FindClip(AudioName::SE_HIT), nullptr);
  // One listener for the object, whichever player came first.
  std::vector<AudioListener*> listeners;
  _bgm->GetObject().GetComponentsInChildren(listeners);
  EXPECT_EQ(listeners.size(), 1u);
}

TEST_F(BGMManagerTest, MutingStopsTheMusicAndUnmutingRestartsTheLastRequestedTrackFromTheBeginning) {
  CreatePlayers();
  _bgm->PlayBGM(AudioName::TOVARIX_BGM);
  RunFrames(30);
  EXPECT_DOUBLE_EQ(Music().Time(), 0.5);

  UserData::SetIsMuteBGM(true);
  EXPECT_TRUE(_bgm->IsMuteBGM());
  EXPECT_FALSE(Music().IsPlaying());
  // Asked for while muted: it becomes the track that unmuting plays.
  _bgm->PlayBGM(SECOND_BGM);
  EXPECT_FALSE(Music().IsPlaying());
  EXPECT_EQ(_bgm->LastBGMName(), SECOND_BGM);
  RunFrames(30);

  UserData::SetIsMuteBGM(false);
  EXPECT_TRUE(Music().IsPlaying());
  EXPECT_EQ(MusicClip(), SECOND_BGM);
  // Zero shows a real restart: neither the half second played before muting nor the 30 muted
  // frames carry over.
  EXPECT_EQ(Music().Time(), 0.0);
  EXPECT_FLOAT_EQ(Music().volume, 0.5f);
}

TEST_F(BGMManagerTest, TheMuteSettingIsTakenWhenFirstActive) {
  UserData::SetIsMuteBGM(true);
  CreatePlayers();
  EXPECT_TRUE(_bgm->IsMuteBGM());
  _bgm->PlayBGM(AudioName::TOVARIX_BGM);
  EXPECT_FALSE(Music().IsPlaying());
  UserData::SetIsMuteBGM(false);
  // PlayBGM is not called again after unmuting, so the request made while muted must have been
  // remembered.
  EXPECT_EQ(MusicClip(), AudioName::TOVARIX_BGM);
  EXPECT_TRUE(Music().IsPlaying());
}

TEST_F(BGMManagerTest, PlayingTheTrackThatIsPlayingChangesNothing) {
  CreatePlayers();
  _bgm->PlayBGM(AudioName::TOVARIX_BGM);
  RunFrames(45);
  // The odd volume serves as a marker. A request that is ignored leaves it at 0.3, while a restart
  // would put it back to 0.5.
  _bgm->AudioSources()[0]->volume = 0.3f;
  _bgm->PlayBGM(AudioName::TOVARIX_BGM);
  EXPECT_DOUBLE_EQ(Music().Time(), 0.75);
  EXPECT_FLOAT_EQ(Music().volume, 0.3f);

  // Another track starts from its beginning at half volume.
  _bgm->PlayBGM(SECOND_BGM);
  EXPECT_EQ(MusicClip(), SECOND_BGM);
  EXPECT_EQ(Music().Time(), 0.0);
  EXPECT_FLOAT_EQ(Music().volume, 0.5f);
}

TEST_F(BGMManagerTest, AFadeOutLowersTheVolumeByScaledTimeThenStartsTheNextTrack) {
  CreatePlayers();
  _bgm->PlayBGM(AudioName::TOVARIX_BGM);
  _engine.Clock().SetTimeScale(0.5f);
  _bgm->FadeOutBGM(SECOND_BGM);
  RunFrames(10);
  // 0.9 per second of game time, and game time runs at half speed.
  EXPECT_NEAR(Music().volume, 0.5f - 0.9f * 10 * 0.5f / 60, 1e-5);
  _engine.Clock().SetTimeScale(1.0f);
  // 0.425 left at 0.015 a frame: 28 more frames reach 0.005, the 29th goes below 0.
  RunFrames(28);
  EXPECT_EQ(MusicClip(), AudioName::TOVARIX_BGM);
  EXPECT_TRUE(_bgm->IsFadeOut());
  RunFrames(1);
  EXPECT_FALSE(_bgm->IsFadeOut());
  EXPECT_EQ(MusicClip(), SECOND_BGM);
  EXPECT_TRUE(Music().IsPlaying());
  EXPECT_FLOAT_EQ(Music().volume, 0.5f);

  // Without a next track the music just stops, back at half volume.
  _bgm->FadeOutBGM("");
  // The fade takes 0.015 a frame, and 0.5 / 0.015 is about 33.3, so the 34th frame is the first to
  // go below zero and end it.
  RunFrames(34);
  EXPECT_FALSE(Music().IsPlaying());
  EXPECT_FLOAT_EQ(Music().volume, 0.5f);
}

TEST_F(BGMManagerTest, PauseDuringAFadeOutLeavesHalfVolumeAndResumeContinuesThere) {
  CreatePlayers();
  _bgm->PlayBGM(AudioName::TOVARIX_BGM);
  _bgm->FadeOutBGM("");
  RunFrames(12);
  EXPECT_LT(Music().volume, 0.5f);

  _bgm->Pause();
  EXPECT_TRUE(Music().IsPaused());
  EXPECT_FALSE(_bgm->IsFadeOut());
  EXPECT_FLOAT_EQ(Music().volume, 0.5f);
  RunFrames(60);
  // Only the 12 frames before the pause count, 12 / 60 = 0.2; the 60 paused ones add nothing.
  // After Resume another 12 give 0.4, and the steady volume shows the fade was dropped and not
  // just suspended.
  EXPECT_DOUBLE_EQ(Music().Time(), 0.2);
  EXPECT_FLOAT_EQ(Music().volume, 0.5f);

  _bgm->Resume();
  EXPECT_TRUE(Music().IsPlaying());
  RunFrames(12);
  EXPECT_DOUBLE_EQ(Music().Time(), 0.4);
  EXPECT_FLOAT_EQ(Music().volume, 0.5f);
}

TEST_F(BGMManagerTest, StopAndChangeLoop) {
  CreatePlayers();
  _bgm->ChangeLoop(false);
  _bgm->PlayBGM(SECOND_BGM);
  // A second is enough for this track to end when it does not loop. Still playing after 90 frames
  // further down therefore proves that looping is on.
  RunFrames(60);
  EXPECT_FALSE(Music().IsPlaying());

  _bgm->ChangeLoop(true);
  _bgm->PlayBGM(SECOND_BGM);
  RunFrames(90);
  EXPECT_TRUE(Music().IsPlaying());
  _bgm->FadeOutBGM(AudioName::TOVARIX_BGM);
  RunFrames(3);
  _bgm->StopBGM();
  EXPECT_FALSE(Music().IsPlaying());
  EXPECT_FALSE(_bgm->IsFadeOut());
  EXPECT_FLOAT_EQ(Music().volume, 0.5f);
  // The extra second shows that stopping also cancels the track the fade was leading to.
  RunFrames(60);
  EXPECT_FALSE(Music().IsPlaying());
}

TEST_F(BGMManagerTest, EmptyAndUnknownNamesAreWarnedAboutAndChangeNothing) {
  CreatePlayers();
  _bgm->PlayBGM(AudioName::TOVARIX_BGM);
  struct Case {
    const char* name;
    const char* warning;
  };
  for (const Case& c : {Case{"", "BGM名空です。"}, Case{"Nope", "Nopeという名前のBGMがありません"}}) {
    // A new capture for each row, so the count of one warning covers this row's call alone.
    Log::Capture log;
    _bgm->PlayBGM(c.name);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, Log::Level::Warning);
    EXPECT_EQ(log.Lines()[0].text, c.warning);
    // The remembered name matters as much as the clip, because unmuting plays whatever it holds.
    EXPECT_EQ(_bgm->LastBGMName(), AudioName::TOVARIX_BGM);
    EXPECT_EQ(MusicClip(), AudioName::TOVARIX_BGM);
  }
}

TEST_F(BGMManagerTest, TheMusicVolumeScalesTheMusicFromStartAtOnceAndThroughAFade) {
  PlayerOptions::SetMusicVolume(0.4f);
  CreatePlayers();
  EXPECT_FLOAT_EQ(_bgm->Volume(), 0.4f);
  _bgm->PlayBGM(AudioName::TOVARIX_BGM);
  EXPECT_FLOAT_EQ(Music().volume, 0.5f * 0.4f);

  // A change is heard at once, while the music plays on.
  RunFrames(6);
  PlayerOptions::SetMusicVolume(0.8f);
  EXPECT_FLOAT_EQ(Music().volume, 0.5f * 0.8f);
  EXPECT_DOUBLE_EQ(Music().Time(), 0.1);

  // The fade runs its usual length at any volume, and a change during it keeps the fade's place.
  _bgm->FadeOutBGM(SECOND_BGM);
  RunFrames(10);
  // Ten frames take off 0.15, and the option scales what is left: 0.35 * 0.8 = 0.28. Setting the
  // option to 0 and then 1 gives 0.35 again, so the fade's own level is kept apart from the
  // option.
  EXPECT_NEAR(Music().volume, (0.5f - 0.9f * 10 / 60) * 0.8f, 1e-5);
  PlayerOptions::SetMusicVolume(0.0f);
  EXPECT_FLOAT_EQ(Music().volume, 0.0f);
  PlayerOptions::SetMusicVolume(1.0f);
  EXPECT_NEAR(Music().volume, 0.5f - 0.9f * 10 / 60, 1e-5);
  // From 0.35 at 0.015 a frame, 23 frames leave 0.005 and the 24th ends the fade.
  RunFrames(24);
  EXPECT_EQ(MusicClip(), SECOND_BGM);
  EXPECT_FLOAT_EQ(Music().volume, 0.5f);
}

TEST_F(BGMManagerTest, MutedMusicStaysSilentWhateverTheVolume) {
  CreatePlayers();
  _bgm->PlayBGM(AudioName::TOVARIX_BGM);
  UserData::SetIsMuteBGM(true);
  PlayerOptions::SetMusicVolume(1.0f);
  // Changing the volume must not start muted music, but the last value has to be kept: after
  // unmuting the source plays at 0.5 * 0.3 = 0.15.
  PlayerOptions::SetMusicVolume(0.3f);
  EXPECT_FALSE(Music().IsPlaying());
  UserData::SetIsMuteBGM(false);
  EXPECT_TRUE(Music().IsPlaying());
  EXPECT_FLOAT_EQ(Music().volume, 0.5f * 0.3f);
}

}  // namespace
}  // namespace slugger
