#include "platform/audio/mixer_audio_backend.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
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
  testing_support::ScratchDir dir;
  const auto diskFile = dir / "sdlaudio.raw";
  // Even when the environment asks for the disk driver, nothing is written.
  EnvGuard driver("SDL_AUDIODRIVER", "disk");
  EnvGuard file("SDL_DISKAUDIOFILE", diskFile.string());
  Log::Capture log;
  std::unique_ptr<AudioBackend> backend = MixerAudioBackend::Open();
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

}  // namespace
}  // namespace slugger
