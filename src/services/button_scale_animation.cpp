#include "services/button_scale_animation.h"

#include "platform/scene/object.h"
#include "platform/ui/tween_scale.h"

namespace slugger {

void ButtonScaleAnimation::OnEnable() {
  Transform& transform = GetTransform();
  const glm::vec3 scale = transform.LocalScale();
  transform.SetLocalScale(scale * SCALE_FROM);
  // The tween starts from the scale just set; a tween the object already has is set to breathe again.
  TweenScale& tween = TweenScale::Begin(GetObject(), DURATION, scale * SCALE_TO);
  tween.style = Tweener::Style::PingPong;
  tween.curve = Curve();
  tween.delay = 0.0f;
}

}  // namespace slugger
