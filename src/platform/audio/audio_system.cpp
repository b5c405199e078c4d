/*
 * Drives the backend once per frame: OnInput measures the real ticks since the last frame, passes
 * on a change of the pause state, then steps playback. The mute and suspend flags are kept here,
 * so a replaced backend can be brought into line.
 */
#include "platform/audio/audio_system.h"

#include "platform/audio/silent_audio_backend.h"
#include "platform/log/log.h"
#include "platform/scene/engine.h"

namespace slugger {

AudioSystem::AudioSystem(Engine& engine, std::unique_ptr<AudioBackend> backend, std::filesystem::path clipRoot)
    : _engine(engine), _clipRoot(std::move(clipRoot)), _lastRealTicks(engine.Clock().RealTicks()) {
  SetBackend(std::move(backend));
}

std::filesystem::path AudioSystem::DefaultClipRoot() {
#ifdef SLUGGER_GENERATED_CONTENT_DIR
  return SLUGGER_GENERATED_CONTENT_DIR;
#else
  return SLUGGER_CONTENT_DIR;
#endif
}

std::filesystem::path AudioSystem::ClipRootOf(const Engine& engine) {
  const AudioSystem* system = engine.GetSystem<AudioSystem>();
  return system != nullptr ? system->ClipRoot() : DefaultClipRoot();
}

void AudioSystem::SetBackend(std::unique_ptr<AudioBackend> backend) {
  _backend = backend ? std::move(backend) : std::make_unique<SilentAudioBackend>();
  // A new backend has not been suspended yet; clearing the flag makes the next OnInput suspend it
  // if the application is paused.
  _suspended = false;
  _backend->SetMuted(_muted);
}

void AudioSystem::SetMuted(bool muted) {
  if (muted == _muted) return;
  _muted = muted;
  _backend->SetMuted(muted);
  Log::Info(muted ? "sound muted" : "sound on");
}

void AudioSystem::OnInput() {
  const FrameClock& clock = _engine.Clock();
  const int64_t elapsed = clock.RealTicks() - _lastRealTicks;
  // Moves on during a pause too, so the paused time is not played as one jump on resuming.
  _lastRealTicks = clock.RealTicks();
  const bool paused = _engine.ApplicationPaused();
  if (paused != _suspended) {
    _suspended = paused;
    _backend->SetSuspended(paused);
  }
  _backend->Step(paused ? 0 : elapsed);
}

}  // namespace slugger
