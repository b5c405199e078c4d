// SphereCollider: a sphere of `radius` around `center`. Under a non-uniform scale the sphere takes the
// largest scale component, so it stays a sphere that holds the scaled object.
#pragma once

#include "platform/physics/collider.h"

namespace slugger {

class SphereCollider : public Collider {
 public:
  float radius = 0.5f;

  static void Bind(Binder<SphereCollider>& b);

  std::unique_ptr<btCollisionShape> BuildShape(const glm::vec3& scale) const override;
  // A tween that grows the ball changes its radius every frame: the sphere takes the new one in place.
  bool Reshape(btCollisionShape& shape, const glm::vec3& scale) const override;
  ShapeKey Key() const override;
  std::span<const float> KeyFields() const override { return {&radius, 1}; }
  float BoundingRadius() const override;
};

}  // namespace slugger
