/*
 * Keeps playback as pure bookkeeping: Play appends a voice with its clip length in ticks, Step
 * moves the unpaused voices forward and drops the finished ones, and the queries read what is
 * left. Voices are matched by the address of their source, at most one for each. A source without
 * a voice counts as stopped, so it is neither playing nor paused and its time is 0.
 */
#include "platform/audio/silent_audio_backend.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/audio/audio_clip.h"
#include "platform/scene/frame_clock.h"

namespace slugger {

void SilentAudioBackend::Play(AudioSource& source) {
  // A replayed source starts over at the end of the list, which stays in start order.
  Stop(source);
  Voice& voice = _voices.emplace_back();
  voice.source = Ref<AudioSource>(source);
  voice.key = &source;
  voice.startedAt = _audioTicks;
  // From the frame count, not the length in seconds, so that a clip of a whole number of frames ends on
  // its exact frame.
  voice.lengthTicks = static_cast<double>(source.clip->FrameCount()) *
                      static_cast<double>(FrameClock::TICKS_PER_SECOND) / source.clip->SampleRate();
  // At pitch 0 a voice stays where it is and still counts as playing.
  voice.pitch = std::max(static_cast<double>(source.pitch), 0.0);
}

void SilentAudioBackend::Stop(const AudioSource& source) {
  std::erase_if(_voices, [&](const Voice& voice) { return voice.key == &source; });
}

void SilentAudioBackend::Pause(const AudioSource& source) {
  if (Voice* voice = FindVoice(source)) voice->paused = true;
}

void SilentAudioBackend::UnPause(const AudioSource& source) {
  if (Voice* voice = FindVoice(source)) voice->paused = false;
}

bool SilentAudioBackend::IsPlaying(const AudioSource& source) const {
  const Voice* voice = Find(source);
  return voice != nullptr && !voice->paused;
}

bool SilentAudioBackend::IsPaused(const AudioSource& source) const {
  const Voice* voice = Find(source);
  return voice != nullptr && voice->paused;
}

double SilentAudioBackend::Time(const AudioSource& source) const {
  const Voice* voice = Find(source);
  return voice == nullptr ? 0.0 : voice->positionTicks / static_cast<double>(FrameClock::TICKS_PER_SECOND);
}

void SilentAudioBackend::Step(int64_t ticks) {
  _audioTicks += ticks;
  std::erase_if(_voices, [ticks](Voice& voice) {
    const AudioSource* source = voice.source.Get();
    // Tested before the pause, so that a paused voice whose source is gone is dropped too.
    if (source == nullptr) return true;
    if (voice.paused) return false;
    voice.positionTicks += static_cast<double>(ticks) * voice.pitch;
    if (voice.positionTicks < voice.lengthTicks) return false;
    if (!source->loop) return true;
    // Carries the overshoot into the next round: at length 100, position 90 plus a step of 30
    // gives 120, then 20. The remainder also covers a step longer than several rounds.
    voice.positionTicks = std::fmod(voice.positionTicks, voice.lengthTicks);
    return false;
  });
}

const SilentAudioBackend::Voice* SilentAudioBackend::Find(const AudioSource& source) const {
  for (const Voice& voice : _voices) {
    // A new source may get the address of one that is gone; the stale voice must not answer for
    // it.
    if (voice.key == &source) return voice.source ? &voice : nullptr;
  }
  return nullptr;
}

SilentAudioBackend::Voice* SilentAudioBackend::FindVoice(const AudioSource& source) {
  return const_cast<Voice*>(std::as_const(*this).Find(source));
}

}  // namespace slugger
