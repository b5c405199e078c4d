// TweenScale: a tween of its object's local scale.
#pragma once

#include <glm/vec3.hpp>

#include "platform/scene/binder.h"
#include "platform/ui/tweener.h"

namespace slugger {

class TweenScale : public Tweener {
 public:
  glm::vec3 from{1.0f};
  glm::vec3 to{1.0f};

  // Fields as Tweener, and "from", "to".
  static void Bind(Binder<TweenScale>& b);

  // Scales `object` from its local scale to `to` over `duration` seconds, with the tween it has or a new
  // one (see Tweener::Prepare for what a reused tween keeps), playing forwards from the beginning.
  static TweenScale& Begin(Object& object, float duration, const glm::vec3& to);

  glm::vec3 Value() const;

 protected:
  void Apply(float sample) override;
};

}  // namespace slugger
