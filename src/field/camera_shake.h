// CameraShake: a self-contained shake of its object's local position that the scene can trigger. Each
// movement tweens the object to an offset from where it rested and pauses; after the first three the
// amplitude shrinks by AMPLITUDE_STEP per round of three until it is used up, and the object ends where it
// started (also when the amplitude is used up before the first round). The amplitude is reduced in place and never
// restored, so a later shake starts from what the last one left. With reduced motion on (PlayerOptions) the
// object holds still: a shake asked for then does not start, and one already running is cut short with the
// object back at its rest position. Main thread only.
#pragma once

#include <glm/vec3.hpp>

#include "platform/scene/binder.h"
#include "platform/scene/component.h"
#include "platform/sequence/sequence.h"

namespace slugger {

class CameraShake : public Component {
 public:
  static constexpr float AMPLITUDE_STEP = 0.05f;

  // The local position the shake returns to.
  glm::vec3 originalPos{0.0f};
  // The amplitude of the next movement.
  float shakeValue = 0.15f;
  // Seconds per movement.
  float shakeDuration = 0.03f;
  // Seconds added to each pause, so a slow frame does not cut a movement short.
  float delayWhenLowFrameRate = 0.02f;
  // The pause after each movement's start, set by ShakeMe.
  float wait = 0.0f;

  // "originalPos", "shakeValue", "shakeDuration", "delayWhenLowFrameRate".
  static void Bind(Binder<CameraShake>& b);

  // Records the rest position and starts the shake. A shake asked for while one runs restarts it from
  // the rest position recorded first, so the object never comes to rest off its place. With reduced
  // motion on it only ends a running shake at the rest position; the amplitude is left as it was.
  void ShakeMe();
  bool IsShaking() const { return _shaking; }

  // Subscribes to the reduced-motion switch, which ends a running shake when it is turned on.
  void Awake() override;
  void OnDestroy() override;

 private:
  void ReducedMotionChanged(bool reduced);
  // Ends a running shake with the object at its rest position.
  void Settle();
  Sequence ShakeStrongObject();
  // Tweens the object to originalPos + offset over shakeDuration.
  void MoveTo(const glm::vec3& offset);

  SequenceId _sequence = 0;
  bool _shaking = false;
};

}  // namespace slugger
