// TweenRotation: a tween of its object's local rotation, given as Euler angles in degrees. Each angle is
// interpolated on its own and only then turned into a rotation, never blended as quaternions, so a tween
// from 0 to 360 turns a full turn and a swing sweeps the way its angles were written.
#pragma once

#include <cstdint>

#include <glm/vec3.hpp>

#include "platform/scene/binder.h"
#include "platform/ui/tweener.h"

namespace slugger {

class TweenRotation : public Tweener {
 public:
  glm::vec3 from{0.0f};
  glm::vec3 to{0.0f};

  // Fields as Tweener, and "from", "to" (degrees).
  static void Bind(Binder<TweenRotation>& b);

  // Turns `object` from its local Euler angles, as the transform reads them back (each in [0, 360)), to
  // `to` over `duration` seconds, with the tween it has or a new one (see Tweener::Prepare for what a
  // reused tween keeps), playing forwards from the beginning.
  static TweenRotation& Begin(Object& object, float duration, const glm::vec3& to);

  glm::vec3 Value() const;
  // The value a forwards play from the beginning gives `elapsedTicks` after it set off (SampleAfter).
  glm::vec3 ValueAfter(int64_t elapsedTicks) const { return Blend(from, to, SampleAfter(elapsedTicks)); }

 protected:
  void Apply(float sample) override;
};

}  // namespace slugger
