// MixerAudioBackend: plays the audio sources' clips aloud through SDL2_mixer, one mixer channel for each
// source that plays. It keeps the silent backend's account of playback and makes the channels follow it,
// so the game sees the same playback headless and aloud; a clip is converted once to the device's format
// (per pitch), and channels are added as more sources play at once.
//
// Pitch: SDL2_mixer has no pitch per channel. A clip played at a pitch other than 1 is resampled when it
// starts (it then plays faster and higher, or slower and lower, as a tape would); a pitch change while it
// plays is heard from its next Play. A pitch of 0 or below plays nothing aloud.
//
// Opening the device: audio is initialised on its own, after video (a combined start of video and audio
// fails as a whole when there is no sound card, taking the window with it). When the default driver gives
// no device, SDL's "dummy" driver is used (it plays to nowhere, at the speed of a real device); SDL's
// "disk" driver, which writes the sound to a file, is never used. When nothing works, one line is logged
// and the game runs silent.
//
// Opened in the background, the default driver is tried on a thread of its own (finding a sound card can
// take a tenth of a second) while the game starts; until the device is there the backend keeps only the
// account. The first Step that finds the device ready takes it, and every sound played before then starts
// on it from its beginning, in the order played: one still playing in the account as it plays there
// (paused if paused), one already over once to its end; a sound stopped or played again meanwhile is not
// heard twice. The dummy driver is tried, and failures logged, on the main thread when the device is taken.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio/audio_backend.h"
#include "platform/audio/mixer_library.h"
#include "platform/audio/silent_audio_backend.h"
#include "platform/scene/ref.h"

namespace slugger {

class MixerAudioBackend final : public AudioBackend {
 public:
  static constexpr int DEVICE_RATE = 44100;
  static constexpr int DEVICE_CHANNELS = 2;
  static constexpr int DEVICE_BUFFER_FRAMES = 1024;
  // The dummy driver's device plays to nowhere, so its buffer's length is never heard; its thread sleeps a
  // buffer's length at a time, and closing the device waits out that sleep.
  static constexpr int DUMMY_BUFFER_FRAMES = 256;

  // The mixer on the first driver that opens a device, or, after one logged line, the silent backend.
  static std::unique_ptr<AudioBackend> Open();
  // The mixer at once, its device opened in the background (see above); silent for good, after one logged
  // line, when no driver opens a device. `beforeOpening` runs first on the opening thread (a test holds
  // the device back with it).
  static std::unique_ptr<MixerAudioBackend> OpenInBackground(std::function<void()> beforeOpening = nullptr);

  ~MixerAudioBackend() override;
  MixerAudioBackend(const MixerAudioBackend&) = delete;
  MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

  void Play(AudioSource& source) override;
  void Stop(const AudioSource& source) override;
  void Pause(const AudioSource& source) override;
  void UnPause(const AudioSource& source) override;
  bool IsPlaying(const AudioSource& source) const override { return _account.IsPlaying(source); }
  bool IsPaused(const AudioSource& source) const override { return _account.IsPaused(source); }
  double Time(const AudioSource& source) const override { return _account.Time(source); }
  void Step(int64_t ticks) override;
  void SetSuspended(bool suspended) override;
  void SetMuted(bool muted) override;

  // The SDL driver in use ("pulseaudio", "alsa", "dummy" ...); empty while there is no device.
  const std::string& Driver() const { return _device.driver; }
  // A device is being opened in the background and has not been taken yet.
  bool Opening() const { return _opener != nullptr; }
  // Waits for the device being opened and takes it (or learns there is none); at once when none is.
  void TakeDevice();
  const SilentAudioBackend& Account() const { return _account; }
  // The mixer channel sounding the source, or -1.
  int ChannelOf(const AudioSource& source) const;

 private:
  // What a driver gave: the format its device plays.
  struct OpenedDevice {
    const MixerLibrary* mixer = nullptr;
    std::string driver;
    int rate = 0;
    uint16_t format = 0;
    int channels = 0;
  };
  // A device opening on a thread; `opened` and `error` are read once `done` is set.
  struct Opener {
    std::thread thread;
    std::atomic<bool> done = false;
    std::optional<OpenedDevice> opened;
    std::string error;
  };
  // A sound played while the device was still opening, as it was asked for.
  struct WaitingSound {
    Ref<AudioSource> source;
    const AudioClip* clip;
    float pitch;
    bool loop;
  };

  struct Channel {
    const AudioSource* source;  // null once its clip ended by itself and only the device's tail is left
    int channel;
    bool looping;  // started to loop: it never ends by itself
  };

  // Opens a device on the driver (null: SDL's choice); empty with `error` set when it cannot. Touches SDL's
  // audio alone, so it may run beside the main thread's video.
  static std::optional<OpenedDevice> OpenDevice(const char* driver, std::string& error);
  // After the default driver failed with `failure`: the dummy driver's device, or none; logged either way.
  static std::optional<OpenedDevice> FallBackOnDummy(const std::string& failure);
  // The default driver's device, else the dummy driver's (logged), else none (logged).
  static std::optional<OpenedDevice> OpenAnyDevice();
  explicit MixerAudioBackend(std::optional<OpenedDevice> device);

  void UseDevice(OpenedDevice device);
  // Takes the opened device if the opener is done (or, waiting, once it is).
  void TakeDeviceIfReady(bool wait);
  void StartWaitingSounds();

  Channel* FindChannel(const AudioSource& source);
  int TakeChannel();
  void ReleaseChannel(size_t index, bool halt);
  // Starts the clip on the channel at the source's volume; false when it cannot sound (the channel stays
  // silent).
  bool StartChannel(const AudioSource& source, const AudioClip& clip, float pitch, bool loop, int channel);
  bool StartChannel(const AudioSource& source, int channel) {
    return StartChannel(source, *source.clip, source.pitch, source.loop, channel);
  }
  // The mixer volume of the source's channel: its volume, or none while muted.
  int VolumeOf(const AudioSource& source) const;

  SilentAudioBackend _account;
  OpenedDevice _device;
  bool _deviceOpen;
  std::unique_ptr<Opener> _opener;  // while the device opens in the background
  std::vector<WaitingSound> _waiting;
  int _allocatedChannels = 0;
  std::vector<Channel> _busy;
  std::vector<int> _free;
  bool _suspended = false;
  bool _muted = false;
};

}  // namespace slugger
