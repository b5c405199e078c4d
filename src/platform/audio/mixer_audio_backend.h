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
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_backend.h"
#include "platform/audio/silent_audio_backend.h"

namespace slugger {

class MixerAudioBackend final : public AudioBackend {
 public:
  static constexpr int DEVICE_RATE = 44100;
  static constexpr int DEVICE_CHANNELS = 2;
  static constexpr int DEVICE_BUFFER_FRAMES = 1024;

  // The mixer on the first driver that opens a device, or, after one logged line, the silent backend.
  static std::unique_ptr<AudioBackend> Open();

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

  // The SDL driver in use ("pulseaudio", "alsa", "dummy" ...).
  const std::string& Driver() const { return _driver; }
  const SilentAudioBackend& Account() const { return _account; }
  // The mixer channel sounding the source, or -1.
  int ChannelOf(const AudioSource& source) const;

 private:
  struct Channel {
    const AudioSource* source;  // null once its clip ended by itself and only the device's tail is left
    int channel;
    bool looping;  // started to loop: it never ends by itself
  };

  // Opens a device on the driver (null: SDL's choice); null with `error` set when it cannot.
  static std::unique_ptr<MixerAudioBackend> TryOpen(const char* driver, std::string& error);
  MixerAudioBackend(std::string driver, int rate, uint16_t format, int channels);

  Channel* FindChannel(const AudioSource& source);
  int TakeChannel();
  void ReleaseChannel(size_t index, bool halt);
  // Starts the source's clip on the channel; false when it cannot sound (the channel stays silent).
  bool StartChannel(const AudioSource& source, int channel);
  // The mixer volume of the source's channel: its volume, or none while muted.
  int VolumeOf(const AudioSource& source) const;

  SilentAudioBackend _account;
  std::string _driver;
  int _rate;
  uint16_t _format;
  int _channels;
  int _allocatedChannels = 0;
  std::vector<Channel> _busy;
  std::vector<int> _free;
  bool _suspended = false;
  bool _muted = false;
};

}  // namespace slugger
