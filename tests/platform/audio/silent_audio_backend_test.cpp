/*
 * Checks the playback account that SilentAudioBackend keeps without a sound device: what plays,
 * from when, and how far along it is. The fixture plays a one-second clip and moves time only
 * through Engine::Frame, in steps of 1/60 s, so positions and endings can be stated to the frame.
 * Tests read the outcome from the source and from the backend's list of voices.
 */
#include "platform/audio/silent_audio_backend.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/log/log.h"
#include "platform/scene/engine.h"
#include "support/installed_system.h"

namespace slugger {
namespace {

constexpr double FRAME = 1.0 / 60.0;

// One second of silence at 44.1 kHz: 60 frames of 1/60 s.
AudioClip OneSecondClip() { return AudioClip("Beep", 44100, 1, std::vector<int16_t>(44100)); }

class SilentAudioBackendTest : public ::testing::Test {
 protected:
  void RunFrames(int count) {
    for (int i = 0; i < count; ++i) _engine.Frame(FRAME);
  }
  // The reference cast throws std::bad_cast if the audio system holds another backend, so a test
  // can't go on against the wrong one.
  const SilentAudioBackend& Backend() const {
    return dynamic_cast<const SilentAudioBackend&>(_engine.GetSystem<AudioSystem>()->Backend());
  }

  // Members are built in this order, and the system and the source below are both made from the
  // engine, so it has to come first.
  Engine _engine;
  AudioSystem& _system = testing_support::InstallSystemsKeeping<AudioSystem>(_engine);
  AudioClip _clip = OneSecondClip();
  AudioSource& _source = _engine.CreateObject("Speaker").AddComponent<AudioSource>();
};

TEST_F(SilentAudioBackendTest, ANonLoopingClipEndsAfterItsLengthAtItsPitch) {
  struct Case {
    float pitch;
    int framesToEnd;
  };
  for (const Case& c : {Case{1.0f, 60}, Case{2.0f, 30}, Case{0.5f, 120}}) {
    SCOPED_TRACE(c.pitch);
    _source.clip = &_clip;
    _source.pitch = c.pitch;
    _source.Play();
    RunFrames(c.framesToEnd - 1);
    EXPECT_TRUE(_source.IsPlaying());
    // At pitch 2 the clip ends on frame 30; after 29 frames its place is 29 / 60 * 2 = 0.967 s,
    // counted in clip time rather than real time.
    EXPECT_NEAR(_source.Time(), (c.framesToEnd - 1) * FRAME * c.pitch, 1e-9);
    RunFrames(1);
    EXPECT_FALSE(_source.IsPlaying());
    EXPECT_EQ(_source.Time(), 0.0);
    EXPECT_TRUE(Backend().Voices().empty());
  }
}

TEST_F(SilentAudioBackendTest, ALoopStartsOverAndAPauseHoldsItsPlace) {
  _source.clip = &_clip;
  _source.loop = true;
  RunFrames(6);
  _source.Play();
  ASSERT_EQ(Backend().Voices().size(), 1u);
  EXPECT_EQ(Backend().Voices()[0].startedAt, 6 * FrameClock::TICKS_PER_SECOND / 60);
  // 90 frames are 1.5 s, one whole round and half of the next.
  RunFrames(90);
  EXPECT_TRUE(_source.IsPlaying());
  EXPECT_NEAR(_source.Time(), 0.5, 1e-9);

  _source.Pause();
  EXPECT_FALSE(_source.IsPlaying());
  EXPECT_TRUE(_source.IsPaused());
  RunFrames(45);
  EXPECT_NEAR(_source.Time(), 0.5, 1e-9);
  _source.UnPause();
  EXPECT_TRUE(_source.IsPlaying());
  RunFrames(15);
  EXPECT_NEAR(_source.Time(), 0.75, 1e-9);

  // Looping switched off while playing: the clip ends at the end of this round.
  _source.loop = false;
  // The clip stands at 0.75 s, so 15 frames are left.
  RunFrames(14);
  EXPECT_TRUE(_source.IsPlaying());
  RunFrames(1);
  EXPECT_FALSE(_source.IsPlaying());
}

TEST_F(SilentAudioBackendTest, AudioRunsInRealTimeAndStandsStillWhileTheApplicationIsPaused) {
  _source.clip = &_clip;
  _source.Play();
  _engine.Clock().SetTimeScale(0.25f);
  RunFrames(30);
  // 30 frames are 0.5 s even at a time scale of 0.25; scaled time would give 0.125 s.
  EXPECT_NEAR(_source.Time(), 0.5, 1e-9);
  _engine.SetApplicationPaused(true);
  RunFrames(100);
  EXPECT_NEAR(_source.Time(), 0.5, 1e-9);
  _engine.SetApplicationPaused(false);
  RunFrames(30);
  EXPECT_FALSE(_source.IsPlaying());
}

TEST_F(SilentAudioBackendTest, ASourceStopsWhenDisabledOrDestroyed) {
  _source.clip = &_clip;
  _source.Play();
  _source.SetEnabled(false);
  EXPECT_FALSE(_source.IsPlaying());
  EXPECT_TRUE(Backend().Voices().empty());

  AudioSource& other = _engine.CreateObject("Other").AddComponent<AudioSource>();
  other.clip = &_clip;
  other.Play();
  ASSERT_EQ(Backend().Voices().size(), 1u);
  _engine.Destroy(other.GetObject());
  // Destroying is checked after a frame has run, while disabling above takes effect at once.
  RunFrames(1);
  EXPECT_TRUE(Backend().Voices().empty());

  // With playOnAwake the clip starts again whenever the source comes back.
  _source.playOnAwake = true;
  _source.SetEnabled(true);
  EXPECT_TRUE(_source.IsPlaying());
}

TEST(AudioSourceTest, PlayWithoutAClipOrWithoutAnAudioSystemPlaysNothingAndSaysWhy) {
  Engine engine;
  AudioSource& source = engine.CreateObject("Speaker").AddComponent<AudioSource>();
  Log::Capture log;
  // The missing clip is reported first: this engine has no audio system either, yet this call logs
  // only about the clip.
  source.Play();
  EXPECT_TRUE(log.Contains("Speaker: AudioSource.Play without a clip plays nothing"));
  const AudioClip clip = OneSecondClip();
  source.clip = &clip;
  source.Play();
  EXPECT_TRUE(log.Contains("Speaker: AudioSource.Play in an engine without an audio system plays nothing"));
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_EQ(log.Lines().size(), 2u);
}

}  // namespace
}  // namespace slugger
