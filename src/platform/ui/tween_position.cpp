/*
 * Moves an object by writing a blend of two local positions to its transform on each step.
 */
#include "platform/ui/tween_position.h"

#include "platform/scene/object.h"
#include "platform/scene/transform.h"

namespace slugger {

void TweenPosition::Bind(Binder<TweenPosition>& b) {
  BindTweener(b);
  b.Field("from", &TweenPosition::from);
  b.Field("to", &TweenPosition::to);
}

TweenPosition& TweenPosition::Begin(Object& object, float duration, const glm::vec3& to) {
  TweenPosition& tween = Prepare<TweenPosition>(object, duration);
  // Taken from the object, not the reused tween's old `from`: interrupted at x = 4 on the way to
  // 10, it sets off from 4.
  tween.from = tween.Value();
  tween.to = to;
  tween.PlayFromStart();
  return tween;
}

glm::vec3 TweenPosition::Value() const { return GetTransform().LocalPosition(); }

void TweenPosition::Apply(float sample) { GetTransform().SetLocalPosition(Blend(from, to, sample)); }

}  // namespace slugger
