/*
 * Gives the shared collider code a sphere whose radius is never negative, whatever the signs of
 * radius and scale.
 */
#include "platform/physics/sphere_collider.h"

#include <algorithm>
#include <cmath>

#include <btBulletDynamicsCommon.h>

namespace slugger {

void SphereCollider::Bind(Binder<SphereCollider>& b) {
  BindCollider(b);
  b.Field("radius", &SphereCollider::radius);
}

std::unique_ptr<btCollisionShape> SphereCollider::BuildShape(const glm::vec3& scale) const {
  // A scale of (1, -3, 2) gives 3, so a radius of 0.5 becomes 1.5.
  const float largest = std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
  return std::make_unique<btSphereShape>(std::fabs(radius) * largest);
}

Collider::ShapeKey SphereCollider::Key() const { return {radius, 0, 0, 0, 0, 0, 0, 0}; }

float SphereCollider::BoundingRadius() const { return std::fabs(radius); }

}  // namespace slugger
