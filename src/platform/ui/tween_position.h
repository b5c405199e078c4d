// TweenPosition: a tween of its object's local position.
#pragma once

#include <cstdint>

#include <glm/vec3.hpp>

#include "platform/scene/binder.h"
#include "platform/ui/tweener.h"

namespace slugger {

class TweenPosition : public Tweener {
 public:
  glm::vec3 from{0.0f};
  glm::vec3 to{0.0f};

  // Fields as Tweener, and "from", "to".
  static void Bind(Binder<TweenPosition>& b);

  // Moves `object` from its local position to `to` over `duration` seconds, with the tween it has or a new
  // one (see Tweener::Prepare for what a reused tween keeps), playing forwards from the beginning.
  static TweenPosition& Begin(Object& object, float duration, const glm::vec3& to);

  glm::vec3 Value() const;
  // The value a forwards play from the beginning gives `elapsedTicks` after it set off (SampleAfter).
  glm::vec3 ValueAfter(int64_t elapsedTicks) const { return Blend(from, to, SampleAfter(elapsedTicks)); }

 protected:
  void Apply(float sample) override;
};

}  // namespace slugger
