/*
 * Scales an object by writing a blend of two local scales to its transform.
 */
#include "platform/ui/tween_scale.h"

#include "platform/scene/object.h"
#include "platform/scene/transform.h"

namespace slugger {

void TweenScale::Bind(Binder<TweenScale>& b) {
  BindTweener(b);
  b.Field("from", &TweenScale::from);
  b.Field("to", &TweenScale::to);
}

TweenScale& TweenScale::Begin(Object& object, float duration, const glm::vec3& to) {
  TweenScale& tween = Prepare<TweenScale>(object, duration);
  tween.from = tween.Value();
  tween.to = to;
  tween.PlayFromStart();
  return tween;
}

glm::vec3 TweenScale::Value() const { return GetTransform().LocalScale(); }

// The sample is not clamped here: from 1 to 2, a curve value of 1.1 gives a scale of 2.1.
void TweenScale::Apply(float sample) { GetTransform().SetLocalScale(Blend(from, to, sample)); }

}  // namespace slugger
