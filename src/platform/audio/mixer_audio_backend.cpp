#include "platform/audio/mixer_audio_backend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <system_error>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/log/log.h"

namespace slugger {
namespace {

// What the mixer made of one clip: the clip in the device's format, once for each rate it was read at
// (a pitch other than 1 reads the clip as if it had been recorded at another rate). The chunks point
// into buffers owned here; freeing a chunk halts the channels that play it, and is safe after the
// device has closed.
class MixerClipData final : public AudioClip::BackendData {
 public:
  MixerClipData(const MixerLibrary& mixer, int rate, uint16_t format, int channels)
      : _mixer(mixer), _rate(rate), _format(format), _channels(channels) {}
  ~MixerClipData() override {
    for (Variant& variant : _variants) _mixer.FreeChunk(variant.chunk);
  }
  MixerClipData(const MixerClipData&) = delete;
  MixerClipData& operator=(const MixerClipData&) = delete;

  bool IsFor(int rate, uint16_t format, int channels) const {
    return rate == _rate && format == _format && channels == _channels;
  }

  // The chunk of the clip read at `readRate`, made on first use; null when it cannot be made (logged
  // once for the clip and rate).
  Mix_Chunk* Chunk(const AudioClip& clip, int readRate) {
    for (const Variant& variant : _variants) {
      if (variant.readRate == readRate) return variant.chunk;
    }
    Variant& variant = _variants.emplace_back();
    variant.readRate = readRate;
    SDL_AudioCVT convert;
    if (SDL_BuildAudioCVT(&convert, AUDIO_S16SYS, static_cast<Uint8>(clip.Channels()), readRate, _format,
                          static_cast<Uint8>(_channels), _rate) < 0) {
      Log::Error("sound clip " + clip.Name() + " cannot be converted for the sound device (" + SDL_GetError() + ")");
      return nullptr;
    }
    const size_t bytes = clip.Samples().size() * sizeof(int16_t);
    variant.buffer.resize(bytes * static_cast<size_t>(std::max(convert.len_mult, 1)));
    std::memcpy(variant.buffer.data(), clip.Samples().data(), bytes);
    size_t converted = bytes;
    if (convert.needed) {
      convert.buf = variant.buffer.data();
      convert.len = static_cast<int>(bytes);
      if (SDL_ConvertAudio(&convert) != 0) {
        Log::Error("sound clip " + clip.Name() + " cannot be converted for the sound device (" + SDL_GetError() + ")");
        return nullptr;
      }
      converted = static_cast<size_t>(convert.len_cvt);
    }
    variant.buffer.resize(converted);
    variant.chunk = _mixer.QuickLoadRaw(variant.buffer.data(), static_cast<Uint32>(converted));
    if (variant.chunk == nullptr) {
      Log::Error("sound clip " + clip.Name() + " cannot be given to the mixer (" + Mix_GetError() + ")");
    }
    return variant.chunk;
  }

 private:
  struct Variant {
    int readRate = 0;
    std::vector<Uint8> buffer;  // moving the vector keeps the bytes where the chunk points
    Mix_Chunk* chunk = nullptr;
  };

  const MixerLibrary& _mixer;
  int _rate;
  uint16_t _format;
  int _channels;
  std::vector<Variant> _variants;
};

int ChannelVolume(float volume) {
  return static_cast<int>(std::lrint(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

std::unique_ptr<AudioBackend> MixerAudioBackend::Open() {
  std::optional<OpenedDevice> device = OpenAnyDevice();
  if (!device) return std::make_unique<SilentAudioBackend>();
  return std::unique_ptr<MixerAudioBackend>(new MixerAudioBackend(std::move(device)));
}

std::optional<MixerAudioBackend::OpenedDevice> MixerAudioBackend::OpenAnyDevice() {
  std::string failure;
  std::optional<OpenedDevice> device = OpenDevice(nullptr, failure);
  return device ? device : FallBackOnDummy(failure);
}

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::OpenInBackground(std::function<void()> beforeOpening) {
  auto mixer = std::unique_ptr<MixerAudioBackend>(new MixerAudioBackend(std::nullopt));
  mixer->_opener = std::make_unique<Opener>();
  Opener& opener = *mixer->_opener;
  try {
    opener.thread = std::thread([&opener, beforeOpening = std::move(beforeOpening)] {
      if (beforeOpening) beforeOpening();
      opener.opened = OpenDevice(nullptr, opener.error);
      // SDL frees what it keeps for a thread (its error text) only for the threads it started itself.
      SDL_TLSCleanup();
      opener.done.store(true, std::memory_order_release);
    });
  } catch (const std::system_error& failure) {
    Log::Warning(std::string("no thread to open the sound device on (") + failure.what() + "); it is opened now");
    mixer->_opener.reset();
    if (std::optional<OpenedDevice> device = OpenAnyDevice()) mixer->UseDevice(std::move(*device));
  }
  return mixer;
}

std::optional<MixerAudioBackend::OpenedDevice> MixerAudioBackend::FallBackOnDummy(const std::string& failure) {
  std::string dummyFailure;
  std::optional<OpenedDevice> device = OpenDevice("dummy", dummyFailure);
  if (device) {
    Log::Warning("no sound device (" + failure + "): sound plays through SDL's dummy driver and is not heard");
  } else {
    Log::Warning("no sound device (" + failure + "; SDL's dummy driver: " + dummyFailure + "): the game runs silent");
  }
  return device;
}

std::optional<MixerAudioBackend::OpenedDevice> MixerAudioBackend::OpenDevice(const char* driver, std::string& error) {
  const MixerLibrary* mixer = MixerLibrary::Get(error);
  if (mixer == nullptr) return std::nullopt;
  // The override beats an SDL_AUDIODRIVER of the environment, which may name the disk driver.
  if (driver != nullptr) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
  const int initialised = SDL_InitSubSystem(SDL_INIT_AUDIO);
  if (driver != nullptr) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  if (initialised != 0) {
    error = SDL_GetError();
    return std::nullopt;
  }
  // The mixer stamps a paused channel with SDL's tick count and reads a stamp of 0 as not paused, so a
  // pause within SDL's first millisecond would not hold: the device is handed out only once the count runs.
  while (SDL_GetTicks() == 0) SDL_Delay(1);
  const char* current = SDL_GetCurrentAudioDriver();
  OpenedDevice device;
  device.mixer = mixer;
  device.driver = current != nullptr ? current : "";
  // The disk driver writes everything played to a file in the working directory: never open a device on it.
  if (device.driver == "disk") {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    error = "SDL chose its disk driver, which writes the sound to a file";
    return std::nullopt;
  }
  const int bufferFrames = device.driver == "dummy" ? DUMMY_BUFFER_FRAMES : DEVICE_BUFFER_FRAMES;
  if (mixer->OpenAudio(DEVICE_RATE, AUDIO_S16SYS, DEVICE_CHANNELS, bufferFrames) != 0) {
    error = Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return std::nullopt;
  }
  mixer->QuerySpec(&device.rate, &device.format, &device.channels);
  return device;
}

MixerAudioBackend::MixerAudioBackend(std::optional<OpenedDevice> device)
    : _device(device.value_or(OpenedDevice{})), _deviceOpen(device.has_value()) {}

MixerAudioBackend::~MixerAudioBackend() {
  // A device still opening is waited for, so that it is closed before SDL is shut down.
  if (_opener) {
    _opener->thread.join();
    if (_opener->opened) UseDevice(std::move(*_opener->opened));
  }
  if (!_deviceOpen) return;
  _device.mixer->HaltChannel(-1);
  _device.mixer->CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerAudioBackend::UseDevice(OpenedDevice device) {
  _device = std::move(device);
  _deviceOpen = true;
}

void MixerAudioBackend::TakeDevice() { TakeDeviceIfReady(/*wait=*/true); }

void MixerAudioBackend::TakeDeviceIfReady(bool wait) {
  if (!_opener || (!wait && !_opener->done.load(std::memory_order_acquire))) return;
  _opener->thread.join();
  std::optional<OpenedDevice> device = std::move(_opener->opened);
  const std::string failure = std::move(_opener->error);
  _opener.reset();
  if (!device) device = FallBackOnDummy(failure);
  if (device) {
    UseDevice(std::move(*device));
    StartWaitingSounds();
  }
  _waiting.clear();
  _waiting.shrink_to_fit();
}

void MixerAudioBackend::StartWaitingSounds() {
  for (const WaitingSound& sound : _waiting) {
    const AudioSource* source = sound.source.Get();
    // A source destroyed meanwhile stopped with its object.
    if (source == nullptr) continue;
    const SilentAudioBackend::Voice* voice = _account.Find(*source);
    // Gone from the account unstopped: a one-shot that has already run its length. A looping one gone
    // from it was let go (its loop switched off, then over) and sounds no more.
    if (voice == nullptr && sound.loop) continue;
    const int channel = TakeChannel();
    if (!StartChannel(*source, *sound.clip, sound.pitch, sound.loop, channel)) {
      _free.push_back(channel);
      continue;
    }
    if (voice != nullptr && voice->paused) _device.mixer->Pause(channel);
    // One that is over in the account sounds out once with no source to follow, as a clip's tail does.
    _busy.push_back({voice != nullptr ? source : nullptr, channel, sound.loop});
  }
}

void MixerAudioBackend::Play(AudioSource& source) {
  _account.Play(source);
  if (!_deviceOpen) {
    if (_opener) {
      std::erase_if(_waiting, [&source](const WaitingSound& sound) { return sound.source.Get() == &source; });
      _waiting.push_back({source, source.clip, source.pitch, source.loop});
    }
    return;
  }
  for (size_t i = 0; i < _busy.size(); ++i) {
    if (_busy[i].source == &source) {
      ReleaseChannel(i, /*halt=*/true);
      break;
    }
  }
  const int channel = TakeChannel();
  if (StartChannel(source, channel)) {
    _busy.push_back({&source, channel, source.loop});
  } else {
    _free.push_back(channel);
  }
}

void MixerAudioBackend::Stop(const AudioSource& source) {
  _account.Stop(source);
  std::erase_if(_waiting, [&source](const WaitingSound& sound) { return sound.source.Get() == &source; });
  for (size_t i = 0; i < _busy.size(); ++i) {
    if (_busy[i].source == &source) {
      ReleaseChannel(i, /*halt=*/true);
      return;
    }
  }
}

void MixerAudioBackend::Pause(const AudioSource& source) {
  if (!_account.IsPlaying(source)) return;
  _account.Pause(source);
  if (Channel* channel = FindChannel(source)) _device.mixer->Pause(channel->channel);
}

void MixerAudioBackend::UnPause(const AudioSource& source) {
  if (!_account.IsPaused(source)) return;
  _account.UnPause(source);
  if (Channel* channel = FindChannel(source); channel != nullptr && !_suspended) {
    _device.mixer->Resume(channel->channel);
  }
}

void MixerAudioBackend::Step(int64_t ticks) {
  TakeDeviceIfReady(/*wait=*/false);
  _account.Step(ticks);
  for (size_t i = _busy.size(); i-- > 0;) {
    Channel& channel = _busy[i];
    if (channel.source == nullptr) {
      if (_device.mixer->Playing(channel.channel) == 0) ReleaseChannel(i, /*halt=*/false);
      continue;
    }
    // The account never keeps a voice of a destroyed source, so a voice found means a live source.
    const SilentAudioBackend::Voice* voice = _account.Find(*channel.source);
    if (voice == nullptr) {
      // Ended by its length, stopped with its object, or no longer looping: a one-shot channel is left to
      // sound out the device's last few milliseconds, a looping one would never end.
      if (channel.looping) {
        ReleaseChannel(i, /*halt=*/true);
      } else {
        channel.source = nullptr;
      }
      continue;
    }
    const AudioSource& source = *voice->source.Get();
    _device.mixer->Volume(channel.channel, VolumeOf(source));
    // Looping switched on after the clip began: its channel ran out while the account went round.
    if (source.loop && !channel.looping && !voice->paused && _device.mixer->Playing(channel.channel) == 0) {
      channel.looping = StartChannel(source, channel.channel);
    }
  }
}

int MixerAudioBackend::VolumeOf(const AudioSource& source) const { return _muted ? 0 : ChannelVolume(source.volume); }

void MixerAudioBackend::SetMuted(bool muted) {
  _muted = muted;
  for (const Channel& channel : _busy) {
    if (channel.source != nullptr) _device.mixer->Volume(channel.channel, VolumeOf(*channel.source));
  }
}

void MixerAudioBackend::SetSuspended(bool suspended) {
  _suspended = suspended;
  for (const Channel& channel : _busy) {
    if (suspended) {
      _device.mixer->Pause(channel.channel);
    } else if (channel.source == nullptr || !_account.IsPaused(*channel.source)) {
      _device.mixer->Resume(channel.channel);
    }
  }
}

int MixerAudioBackend::ChannelOf(const AudioSource& source) const {
  for (const Channel& channel : _busy) {
    if (channel.source == &source) return channel.channel;
  }
  return -1;
}

MixerAudioBackend::Channel* MixerAudioBackend::FindChannel(const AudioSource& source) {
  for (Channel& channel : _busy) {
    if (channel.source == &source) return &channel;
  }
  return nullptr;
}

int MixerAudioBackend::TakeChannel() {
  if (_free.empty()) {
    const int before = _allocatedChannels;
    _allocatedChannels = _device.mixer->AllocateChannels(std::max(2 * before, 32));
    // Highest first, so that the lowest free channel is taken next.
    for (int channel = _allocatedChannels - 1; channel >= before; --channel) _free.push_back(channel);
  }
  const int channel = _free.back();
  _free.pop_back();
  return channel;
}

void MixerAudioBackend::ReleaseChannel(size_t index, bool halt) {
  const int channel = _busy[index].channel;
  if (halt) _device.mixer->HaltChannel(channel);
  _free.push_back(channel);
  _busy.erase(_busy.begin() + static_cast<std::ptrdiff_t>(index));
}

bool MixerAudioBackend::StartChannel(const AudioSource& source, const AudioClip& clip, float pitch, bool loop,
                                     int channel) {
  if (!(pitch > 0.0f)) return false;
  auto* data = dynamic_cast<MixerClipData*>(clip.GetBackendData());
  if (data == nullptr || !data->IsFor(_device.rate, _device.format, _device.channels)) {
    auto made = std::make_unique<MixerClipData>(*_device.mixer, _device.rate, _device.format, _device.channels);
    data = made.get();
    clip.SetBackendData(std::move(made));
  }
  const int readRate = static_cast<int>(std::lrint(static_cast<double>(clip.SampleRate()) * pitch));
  Mix_Chunk* chunk = data->Chunk(clip, readRate);
  if (chunk == nullptr) return false;
  _device.mixer->Volume(channel, VolumeOf(source));
  if (_device.mixer->PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
    Log::Error("sound clip " + clip.Name() + " cannot be played (" + Mix_GetError() + ")");
    return false;
  }
  if (_suspended) _device.mixer->Pause(channel);
  return true;
}

}  // namespace slugger
