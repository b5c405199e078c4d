// SilentAudioBackend: plays nothing aloud but keeps the full account of playback: which sources play, from
// when, paused or not, how far into their clips, and it ends each non-looping clip after its length as the
// frames go by. Headless runs use it, and so does a windowed run without any sound device; the mixer
// backend keeps the same account, so the game sees the same playback with or without sound.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/audio/audio_backend.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/ref.h"

namespace slugger {

class SilentAudioBackend final : public AudioBackend {
 public:
  struct Voice {
    Ref<AudioSource> source;
    const AudioSource* key = nullptr;  // which source, also once it is gone
    int64_t startedAt = 0;             // audio time of the Play, in ticks
    double lengthTicks = 0;            // the clip's length
    double pitch = 1;                  // at the Play; below 0 counts as 0
    double positionTicks = 0;          // how far into the clip
    bool paused = false;
  };

  void Play(AudioSource& source) override;
  void Stop(const AudioSource& source) override;
  void Pause(const AudioSource& source) override;
  void UnPause(const AudioSource& source) override;
  bool IsPlaying(const AudioSource& source) const override;
  bool IsPaused(const AudioSource& source) const override;
  double Time(const AudioSource& source) const override;
  void Step(int64_t ticks) override;
  void SetSuspended(bool /*suspended*/) override {}
  void SetMuted(bool /*muted*/) override {}

  // The sources playing or paused, in the order they started.
  const std::vector<Voice>& Voices() const { return _voices; }
  const Voice* Find(const AudioSource& source) const;
  // The sum of the steps so far.
  int64_t AudioTicks() const { return _audioTicks; }

 private:
  Voice* FindVoice(const AudioSource& source);

  std::vector<Voice> _voices;
  int64_t _audioTicks = 0;
};

}  // namespace slugger
