#include "platform/physics/box_collider.h"

#include <cmath>

#include <btBulletDynamicsCommon.h>
#include <glm/geometric.hpp>

namespace slugger {

void BoxCollider::Bind(Binder<BoxCollider>& b) {
  BindCollider(b);
  b.Field("size", &BoxCollider::size);
}

std::unique_ptr<btCollisionShape> BoxCollider::BuildShape(const glm::vec3& scale) const {
  const glm::vec3 half = glm::abs(size * scale) * 0.5f;
  // Bullet's box keeps a collision margin inside its extent; a degenerate (flat) box still needs one.
  auto shape = std::make_unique<btBoxShape>(btVector3(half.x, half.y, half.z));
  const float smallest = std::min({half.x, half.y, half.z});
  if (smallest < shape->getMargin()) shape->setMargin(std::max(smallest, 1e-4f));
  return shape;
}

Collider::ShapeKey BoxCollider::Key() const { return {size.x, size.y, size.z, 0, 0, 0, 0, 0}; }

float BoxCollider::BoundingRadius() const { return glm::length(size) * 0.5f; }

}  // namespace slugger
