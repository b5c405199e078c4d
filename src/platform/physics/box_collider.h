// BoxCollider: a box of `size` around `center`, in the object's own space.
#pragma once

#include <glm/gtc/type_ptr.hpp>

#include "platform/physics/collider.h"

namespace slugger {

class BoxCollider : public Collider {
 public:
  glm::vec3 size{1.0f};

  static void Bind(Binder<BoxCollider>& b);

  std::unique_ptr<btCollisionShape> BuildShape(const glm::vec3& scale) const override;
  ShapeKey Key() const override;
  std::span<const float> KeyFields() const override { return {glm::value_ptr(size), 3}; }
  float BoundingRadius() const override;
};

}  // namespace slugger
