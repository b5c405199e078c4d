// BoxCollider: a box of `size` around `center`, in the object's own space.
#pragma once

#include "platform/physics/collider.h"

namespace slugger {

class BoxCollider : public Collider {
 public:
  glm::vec3 size{1.0f};

  static void Bind(Binder<BoxCollider>& b);

  std::unique_ptr<btCollisionShape> BuildShape(const glm::vec3& scale) const override;
  ShapeKey Key() const override;
  float BoundingRadius() const override;
};

}  // namespace slugger
