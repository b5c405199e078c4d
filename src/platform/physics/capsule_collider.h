// CapsuleCollider: a capsule along one local axis (`axis` 0 = x, 1 = y, 2 = z) of total `height` (caps
// included; never less than the diameter) and `radius`. The height follows the scale along the axis, the
// radius the larger of the two other scale components.
#pragma once

#include "platform/physics/collider.h"

namespace slugger {

class CapsuleCollider : public Collider {
 public:
  float radius = 0.5f;
  float height = 2.0f;
  int axis = 1;

  static void Bind(Binder<CapsuleCollider>& b);

  std::unique_ptr<btCollisionShape> BuildShape(const glm::vec3& scale) const override;
  ShapeKey Key() const override;
  float BoundingRadius() const override;
};

}  // namespace slugger
