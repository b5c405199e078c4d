#include "platform/audio/mixer_audio_backend.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/engine_systems.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/log/log.h"
#include "platform/scene/engine.h"
#include "support/scratch_dir.h"

namespace slugger {
namespace {

constexpr double FRAME = 1.0 / 60.0;

// Sets an environment variable for the life of the guard, then puts back what was there.
class EnvGuard {
 public:
  EnvGuard(const char* name, const std::string& value) : _name(name) {
    if (const char* old = std::getenv(name)) _old = old;
    setenv(name, value.c_str(), 1);
  }
  ~EnvGuard() {
    if (_old) {
      setenv(_name, _old->c_str(), 1);
    } else {
      unsetenv(_name);
    }
  }
  EnvGuard(const EnvGuard&) = delete;
  EnvGuard& operator=(const EnvGuard&) = delete;

 private:
  const char* _name;
  std::optional<std::string> _old;
};

TEST(MixerAudioBackendTest, OpensWithoutASoundCardInOneLineAndNeverOnTheDiskDriver) {
  // At once, and in the background, where the line comes when the device is taken.
  for (const bool background : {false, true}) {
    SCOPED_TRACE(background ? "in the background" : "at once");
    testing_support::ScratchDir dir;
    const auto diskFile = dir / "sdlaudio.raw";
    // Even when the environment asks for the disk driver, nothing is written.
    EnvGuard driver("SDL_AUDIODRIVER", "disk");
    EnvGuard file("SDL_DISKAUDIOFILE", diskFile.string());
    Log::Capture log;
    std::unique_ptr<AudioBackend> backend;
    if (background) {
      std::unique_ptr<MixerAudioBackend> opening = MixerAudioBackend::OpenInBackground();
      EXPECT_TRUE(opening->Opening());
      opening->TakeDevice();
      EXPECT_FALSE(opening->Opening());
      if (opening->Driver().empty()) {
        EXPECT_TRUE(log.Contains("the game runs silent"));
      }
      backend = std::move(opening);
    } else {
      backend = MixerAudioBackend::Open();
    }
    ASSERT_NE(backend, nullptr);
    EXPECT_LE(log.Lines().size(), 1u);
    if (auto* mixer = dynamic_cast<MixerAudioBackend*>(backend.get())) {
      EXPECT_NE(mixer->Driver(), "disk");
    } else {
      EXPECT_TRUE(log.Contains("the game runs silent"));
    }
    backend.reset();
    EXPECT_FALSE(std::filesystem::exists(diskFile));
  }
}

TEST(MixerAudioBackendTest, ABackendGoneWhileItsDeviceOpensClosesTheDevice) {
  EnvGuard driver("SDL_AUDIODRIVER", "dummy");
  MixerAudioBackend::OpenInBackground().reset();
  int rate = 0;
  Uint16 format = 0;
  int channels = 0;
  EXPECT_EQ(Mix_QuerySpec(&rate, &format, &channels), 0);
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
}

class MixerChannelsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::unique_ptr<AudioBackend> backend = MixerAudioBackend::Open();
    _mixer = dynamic_cast<MixerAudioBackend*>(backend.get());
    if (_mixer == nullptr) GTEST_SKIP() << "no SDL audio driver opens a device here, not even the dummy one";
    // As the windowed host does: the systems as the game installs them, then the device's backend.
    InstallSystems(_engine);
    _engine.GetSystem<AudioSystem>()->SetBackend(std::move(backend));
  }

  AudioSource& NewSource(const AudioClip& clip) {
    AudioSource& source = _engine.CreateObject("Speaker").AddComponent<AudioSource>();
    source.clip = &clip;
    return source;
  }

  Engine _engine;
  MixerAudioBackend* _mixer = nullptr;
  AudioClip _clip{"Beep", 44100, 1, std::vector<int16_t>(4410)};  // 0.1 s
};

TEST_F(MixerChannelsTest, EachPlayingSourceSoundsOnItsOwnChannelThatFollowsIt) {
  AudioSource& source = NewSource(_clip);
  source.loop = true;
  source.Play();
  const int channel = _mixer->ChannelOf(source);
  ASSERT_GE(channel, 0);
  EXPECT_EQ(Mix_Playing(channel), 1);

  source.volume = 0.5f;
  _engine.Frame(FRAME);
  EXPECT_EQ(Mix_Volume(channel, -1), MIX_MAX_VOLUME / 2);

  source.Pause();
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_EQ(Mix_Paused(channel), 1);
  source.UnPause();
  EXPECT_EQ(Mix_Paused(channel), 0);

  // The application in the background: nothing sounds, and it comes back as it was.
  _engine.SetApplicationPaused(true);
  _engine.Frame(FRAME);
  EXPECT_EQ(Mix_Paused(channel), 1);
  _engine.SetApplicationPaused(false);
  _engine.Frame(FRAME);
  EXPECT_EQ(Mix_Paused(channel), 0);

  // Muted: silent but still playing, and the volume comes back with the sound, on a new backend too.
  AudioSystem& audio = *_engine.GetSystem<AudioSystem>();
  audio.SetMuted(true);
  EXPECT_EQ(Mix_Volume(channel, -1), 0);
  _engine.Frame(FRAME);
  EXPECT_EQ(Mix_Volume(channel, -1), 0);
  EXPECT_TRUE(source.IsPlaying());
  audio.SetMuted(false);
  EXPECT_EQ(Mix_Volume(channel, -1), MIX_MAX_VOLUME / 2);

  source.Stop();
  EXPECT_EQ(_mixer->ChannelOf(source), -1);
  EXPECT_EQ(Mix_Playing(channel), 0);
}

TEST_F(MixerChannelsTest, ChannelsAreAddedAsMoreSourcesPlayAndFollowTheAccountToTheEnd) {
  std::vector<AudioSource*> sources;
  for (int i = 0; i < 40; ++i) {
    AudioSource& source = NewSource(_clip);
    source.pitch = i % 2 == 0 ? 1.0f : 1.5f;  // a resampled copy of the clip for the odd ones
    source.Play();
    sources.push_back(&source);
  }
  std::vector<int> channels;
  for (const AudioSource* source : sources) channels.push_back(_mixer->ChannelOf(*source));
  std::sort(channels.begin(), channels.end());
  EXPECT_EQ(std::adjacent_find(channels.begin(), channels.end()), channels.end());
  EXPECT_GE(channels.front(), 0);

  // The account ends the clips after 0.1 s (0.067 s at pitch 1.5); their channels are let go.
  for (int i = 0; i < 6; ++i) _engine.Frame(FRAME);
  for (const AudioSource* source : sources) {
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(_mixer->ChannelOf(*source), -1);
  }
}

// The device held back until the game has played, paused, stopped and ended sounds in the account alone.
TEST(MixerOpeningTest, SoundsPlayedBeforeTheDeviceOpensStartOnItOnceEach) {
  EnvGuard driver("SDL_AUDIODRIVER", "dummy");
  Engine engine;
  InstallSystems(engine);
  // Gone before the engine, so that a test that stops early still lets the opener finish.
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  std::unique_ptr<MixerAudioBackend> backend = MixerAudioBackend::OpenInBackground([released] { released.wait(); });
  MixerAudioBackend& mixer = *backend;
  engine.GetSystem<AudioSystem>()->SetBackend(std::move(backend));
  const AudioClip shortClip{"Click", 44100, 1, std::vector<int16_t>(4410)};  // 0.1 s
  const AudioClip longClip{"Song", 44100, 1, std::vector<int16_t>(441000)};  // 10 s
  auto newSource = [&engine](const AudioClip& clip, bool loop) -> AudioSource& {
    AudioSource& source = engine.CreateObject("Speaker").AddComponent<AudioSource>();
    source.clip = &clip;
    source.loop = loop;
    return source;
  };
  AudioSource& music = newSource(longClip, true);
  AudioSource& ended = newSource(shortClip, false);
  AudioSource& stopped = newSource(longClip, false);
  AudioSource& playedTwice = newSource(longClip, false);
  AudioSource& paused = newSource(longClip, true);
  AudioSource& destroyed = newSource(longClip, true);
  AudioSource& silentPitch = newSource(longClip, false);
  for (AudioSource* source : {&music, &ended, &stopped, &playedTwice, &paused, &destroyed}) source->Play();
  silentPitch.pitch = 0.0f;
  silentPitch.Play();
  stopped.Stop();
  playedTwice.Play();
  paused.Pause();
  engine.Destroy(destroyed.GetObject());
  for (int frame = 0; frame < 12; ++frame) engine.Frame(FRAME);  // 0.2 s: the click is over in the account
  EXPECT_TRUE(mixer.Opening());
  EXPECT_FALSE(ended.IsPlaying());
  EXPECT_TRUE(music.IsPlaying());
  EXPECT_EQ(mixer.ChannelOf(music), -1);

  release.set_value();
  mixer.TakeDevice();
  if (mixer.Driver().empty()) GTEST_SKIP() << "not even SDL's dummy driver opens a device here";
  // What plays in the account plays on the device, paused where paused; the click sounds out once.
  struct Expected {
    const char* name;
    const AudioSource* source;
    bool onAChannel;
  };
  for (const Expected& expected : {Expected{"music", &music, true}, Expected{"paused", &paused, true},
                                   Expected{"played twice", &playedTwice, true}, Expected{"ended", &ended, false},
                                   Expected{"stopped", &stopped, false}, Expected{"pitch 0", &silentPitch, false}}) {
    SCOPED_TRACE(expected.name);
    EXPECT_EQ(mixer.ChannelOf(*expected.source) >= 0, expected.onAChannel);
  }
  EXPECT_EQ(Mix_Paused(mixer.ChannelOf(paused)), 1);
  EXPECT_EQ(Mix_Paused(mixer.ChannelOf(music)), 0);
  // music, paused, played twice (once) and the click's tail.
  EXPECT_EQ(Mix_Playing(-1), 4);
  // The account is the same as without a device.
  EXPECT_FALSE(ended.IsPlaying());
  EXPECT_TRUE(paused.IsPaused());

  // From now on sounds go straight to the device.
  ended.Play();
  EXPECT_GE(mixer.ChannelOf(ended), 0);
}

}  // namespace
}  // namespace slugger
