// AudioBackend: what plays the clips of audio sources. The audio system owns one; sources reach it through
// the system. Playback time is audio time: the frames' real duration, standing still while the application
// is paused, in the frame clock's ticks, so a clip of a whole number of frames ends on an exact frame.
//
// Contracts shared by every backend:
// - Play takes the source's clip, pitch and loop flag as they are then; the clip and pitch of a playing
//   source change only at its next Play. Volume and loop are read again at every Step.
// - A paused source is not playing: IsPlaying is false, IsPaused true, and Time stays where it was.
// - A non-looping clip ends once Time reaches its length; a looping one starts over.
// - A source that is destroyed stops (the backend holds it by reference, never calls into a dead one).
// Main thread only.
#pragma once

#include <cstdint>

namespace slugger {

class AudioSource;

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;

  // Plays the source's clip (not null) from its beginning, in place of whatever the source played.
  virtual void Play(AudioSource& source) = 0;
  virtual void Stop(const AudioSource& source) = 0;
  // Pause holds a playing source where it is; UnPause continues a paused one. Otherwise they do nothing.
  virtual void Pause(const AudioSource& source) = 0;
  virtual void UnPause(const AudioSource& source) = 0;
  virtual bool IsPlaying(const AudioSource& source) const = 0;
  virtual bool IsPaused(const AudioSource& source) const = 0;
  // Seconds into the clip (0 for a source that plays nothing).
  virtual double Time(const AudioSource& source) const = 0;

  // Once per frame: advances playback by `ticks` of audio time, applies the sources' volume and loop flag
  // and ends what has finished.
  virtual void Step(int64_t ticks) = 0;
  // While suspended (the application is in the background) nothing sounds; positions are kept.
  virtual void SetSuspended(bool suspended) = 0;
  // While muted nothing is heard, but everything plays on as before (the player's own silence switch).
  virtual void SetMuted(bool muted) = 0;
};

}  // namespace slugger
