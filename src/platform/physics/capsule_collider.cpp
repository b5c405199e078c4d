/*
 * Turns a radius, a total height and an axis into the matching Bullet capsule.
 */
#include "platform/physics/capsule_collider.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <btBulletDynamicsCommon.h>

#include "platform/log/log.h"
#include "platform/scene/object.h"

namespace slugger {

void CapsuleCollider::Bind(Binder<CapsuleCollider>& b) {
  BindCollider(b);
  b.Field("radius", &CapsuleCollider::radius);
  b.Field("height", &CapsuleCollider::height);
  b.Field("axis", &CapsuleCollider::axis);
}

std::unique_ptr<btCollisionShape> CapsuleCollider::BuildShape(const glm::vec3& scale) const {
  int along = axis;
  if (along < 0 || along > 2) {
    Log::Warning("CapsuleCollider of \"" + GetObject().Path() + "\": axis " + std::to_string(axis) +
                 " is none of 0, 1, 2; the capsule stands along y");
    along = 1;
  }
  // A mirrored (negative) scale gives the same capsule.
  const glm::vec3 s = glm::abs(scale);
  const float across = along == 0 ? std::max(s.y, s.z) : along == 1 ? std::max(s.x, s.z) : std::max(s.x, s.y);
  const float r = std::fabs(radius) * across;
  // With radius 0.5, height 2, axis 1 and scale (2, 1, 3), r is 1.5 and the scaled height 2 is
  // raised to the diameter 3. The cylinder is then 0 and the capsule is a sphere.
  const float total = std::max(std::fabs(height) * s[along], 2.0f * r);
  // Bullet's capsule height is the cylinder between the caps.
  const float cylinder = total - 2.0f * r;
  if (along == 0) return std::make_unique<btCapsuleShapeX>(r, cylinder);
  if (along == 2) return std::make_unique<btCapsuleShapeZ>(r, cylinder);
  // Bullet's plain capsule stands along y.
  return std::make_unique<btCapsuleShape>(r, cylinder);
}

Collider::ShapeKey CapsuleCollider::Key() const { return {radius, height, static_cast<float>(axis), 0, 0, 0, 0, 0}; }

// The radius wins when the height is below the diameter: radius 1 and height 1 give 1.
float CapsuleCollider::BoundingRadius() const { return std::max(std::fabs(height) * 0.5f, std::fabs(radius)); }

}  // namespace slugger
