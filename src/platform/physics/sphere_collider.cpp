/*
 * Gives a sphere collider its Bullet shape; building and in-place resizing share one radius
 * calculation, so both give the same size.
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

namespace {

// Signs are dropped, so mirrored objects work: radius 0.5 under scale (1, -3, 2) gives 0.5 * 3 =
// 1.5.
float ScaledRadius(float radius, const glm::vec3& scale) {
  return std::fabs(radius) * std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
}

}  // namespace

std::unique_ptr<btCollisionShape> SphereCollider::BuildShape(const glm::vec3& scale) const {
  return std::make_unique<btSphereShape>(ScaledRadius(radius, scale));
}

bool SphereCollider::Reshape(btCollisionShape& shape, const glm::vec3& scale) const {
  // Unchecked cast: `shape` must be a btSphereShape, as BuildShape makes.
  static_cast<btSphereShape&>(shape).setUnscaledRadius(ScaledRadius(radius, scale));
  return true;
}

Collider::ShapeKey SphereCollider::Key() const { return {radius, 0, 0, 0, 0, 0, 0, 0}; }

// In the collider's own units: the object's scale is not applied here.
float SphereCollider::BoundingRadius() const { return std::fabs(radius); }

}  // namespace slugger
