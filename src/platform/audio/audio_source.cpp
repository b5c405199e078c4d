/*
 * Passes each playback call on to the engine's audio backend together with the source itself, so
 * the backend can read the clip and settings from it and tell sources apart.
 */
#include "platform/audio/audio_source.h"

#include "platform/audio/audio_backend.h"
#include "platform/audio/audio_system.h"
#include "platform/log/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"

namespace slugger {

// `clip` is not bound, so with `playOnAwake` code must set it before the source is enabled.
void AudioSource::Bind(Binder<AudioSource>& b) {
  b.Field("volume", &AudioSource::volume);
  b.Field("pitch", &AudioSource::pitch);
  b.Field("loop", &AudioSource::loop);
  b.Field("playOnAwake", &AudioSource::playOnAwake);
}

// Keeps the system, not its backend, because SetBackend may replace that. A failed lookup is tried
// again on the next call.
AudioBackend* AudioSource::Backend() const {
  if (_system == nullptr) _system = GetEngine().GetSystem<AudioSystem>();
  return _system != nullptr ? &_system->Backend() : nullptr;
}

void AudioSource::Play() {
  // Returning here leaves an earlier clip of this source playing.
  if (clip == nullptr) {
    Log::Warning(GetObject().Path() + ": AudioSource.Play without a clip plays nothing");
    return;
  }
  AudioBackend* backend = Backend();
  if (backend == nullptr) {
    Log::Warning(GetObject().Path() + ": AudioSource.Play in an engine without an audio system plays nothing");
    return;
  }
  backend->Play(*this);
}

void AudioSource::Stop() {
  if (AudioBackend* backend = Backend()) backend->Stop(*this);
}

void AudioSource::Pause() {
  if (AudioBackend* backend = Backend()) backend->Pause(*this);
}

void AudioSource::UnPause() {
  if (AudioBackend* backend = Backend()) backend->UnPause(*this);
}

bool AudioSource::IsPlaying() const {
  const AudioBackend* backend = Backend();
  return backend != nullptr && backend->IsPlaying(*this);
}

bool AudioSource::IsPaused() const {
  const AudioBackend* backend = Backend();
  return backend != nullptr && backend->IsPaused(*this);
}

double AudioSource::Time() const {
  const AudioBackend* backend = Backend();
  return backend != nullptr ? backend->Time(*this) : 0.0;
}

void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

// Stop, not Pause: enabling again resumes nothing.
void AudioSource::OnDisable() { Stop(); }

}  // namespace slugger
