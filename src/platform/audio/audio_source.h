// AudioSource: plays one clip at a time on its object, with a volume, a pitch and a loop flag. It keeps no
// playback state itself: the engine's audio system (its backend) does, so that what plays is the same
// headless and with a sound device.
//
// Contracts:
// - `clip` is set from code and must outlive its playing; Play with no clip plays nothing (logged).
// - Play starts the clip from its beginning with the pitch set then; volume and loop changes apply from
//   the next frame while it plays; a new clip or pitch applies at the next Play.
// - IsPlaying is false while paused. Disabling or destroying the source stops it.
// - With `playOnAwake` the clip starts each time the source becomes active and enabled.
// - In an engine without an AudioSystem, nothing plays and Play logs why.
#pragma once

#include "platform/scene/binder.h"
#include "platform/scene/component.h"

namespace slugger {

class AudioBackend;
class AudioClip;
class AudioSystem;

class AudioSource : public Component {
 public:
  const AudioClip* clip = nullptr;
  float volume = 1.0f;  // 0 to 1; values outside are heard as the nearest end
  float pitch = 1.0f;   // 1 is the clip's own speed and tone; below 0 counts as 0
  bool loop = false;
  bool playOnAwake = false;

  static void Bind(Binder<AudioSource>& b);

  void Play();
  void Stop();
  void Pause();
  void UnPause();
  bool IsPlaying() const;
  bool IsPaused() const;
  // Seconds into the clip.
  double Time() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  AudioBackend* Backend() const;

  mutable AudioSystem* _system = nullptr;  // found on first use; systems live as long as the engine
};

}  // namespace slugger
