/*
 * Turns an object by blending Euler angles and writing the result to its transform.
 */
#include "platform/ui/tween_rotation.h"

#include "platform/scene/object.h"
#include "platform/scene/transform.h"

namespace slugger {

void TweenRotation::Bind(Binder<TweenRotation>& b) {
  BindTweener(b);
  b.Field("from", &TweenRotation::from);
  b.Field("to", &TweenRotation::to);
}

TweenRotation& TweenRotation::Begin(Object& object, float duration, const glm::vec3& to) {
  TweenRotation& tween = Prepare<TweenRotation>(object, duration);
  // Angles read back in [0, 360) can lengthen a turn: -90 comes back as 270, so a tween to 0
  // sweeps 270 degrees down.
  tween.from = tween.Value();
  tween.to = to;
  tween.PlayFromStart();
  return tween;
}

glm::vec3 TweenRotation::Value() const { return GetTransform().LocalEulerAngles(); }

void TweenRotation::Apply(float sample) { GetTransform().SetLocalEulerAngles(Blend(from, to, sample)); }

}  // namespace slugger
