#include "field/camera_shake.h"

#include "core/player_options.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "platform/ui/tween_position.h"

namespace slugger {

void CameraShake::Bind(Binder<CameraShake>& b) {
  b.Field("originalPos", &CameraShake::originalPos);
  b.Field("shakeValue", &CameraShake::shakeValue);
  b.Field("shakeDuration", &CameraShake::shakeDuration);
  b.Field("delayWhenLowFrameRate", &CameraShake::delayWhenLowFrameRate);
  b.Method("ShakeMe", &CameraShake::ShakeMe);
}

void CameraShake::ShakeMe() {
  if (PlayerOptions::ReducedMotion()) {
    Settle();
    return;
  }
  if (_shaking) {
    // The object stands somewhere on its way: its rest position is the one recorded at the start.
    StopSequence(_sequence);
  } else {
    originalPos = GetTransform().LocalPosition();
  }
  wait = shakeDuration + delayWhenLowFrameRate;
  _shaking = true;
  _sequence = StartSequence(ShakeStrongObject());
}

Sequence CameraShake::ShakeStrongObject() {
  float s = shakeValue;
  MoveTo({s, s, 0.0f});
  co_await Wait(wait);
  MoveTo({-1.25f * s, -s, 0.0f});
  co_await Wait(wait);
  MoveTo({1.5f * s, -s, 0.0f});
  co_await Wait(wait);
  bool atRest = false;
  for (;;) {
    shakeValue -= AMPLITUDE_STEP;
    if (!(shakeValue > 0.0f)) break;
    s = shakeValue;
    MoveTo({-s, s, 0.0f});
    co_await Wait(wait);
    MoveTo({s, -s, 0.0f});
    co_await Wait(wait);
    MoveTo(glm::vec3(0.0f));
    co_await Wait(wait);
    atRest = true;
  }
  // An amplitude used up before the first round (a small one set by the scene, or what an earlier shake
  // left) stops the shake off the rest position: take the object back.
  if (!atRest) {
    MoveTo(glm::vec3(0.0f));
    co_await Wait(wait);
  }
  _shaking = false;
}

void CameraShake::Awake() {
  PlayerOptions::OnChangeReducedMotion().Subscribe(this, &CameraShake::ReducedMotionChanged);
}

void CameraShake::OnDestroy() {
  // The event belongs to the preference store, which outlives the scene.
  PlayerOptions::OnChangeReducedMotion().Unsubscribe(this, &CameraShake::ReducedMotionChanged);
}

void CameraShake::ReducedMotionChanged(bool reduced) {
  if (reduced) Settle();
}

void CameraShake::Settle() {
  if (!_shaking) return;
  StopSequence(_sequence);
  if (TweenPosition* tween = GetObject().GetComponent<TweenPosition>()) tween->SetEnabled(false);
  GetTransform().SetLocalPosition(originalPos);
  _shaking = false;
}

void CameraShake::MoveTo(const glm::vec3& offset) {
  TweenPosition::Begin(GetObject(), shakeDuration, originalPos + offset);
}

}  // namespace slugger
