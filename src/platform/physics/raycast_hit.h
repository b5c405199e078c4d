// RaycastHit: the first collider a segment or ray cast met, where and from which side.
#pragma once

#include <glm/vec3.hpp>

#include "platform/scene/ref.h"

namespace slugger {

class Collider;
class Rigidbody;

struct RaycastHit {
  Ref<Collider> collider;
  Ref<Rigidbody> rigidbody;  // the collider's attached rigid body, empty for a static collider
  glm::vec3 point{0.0f};
  glm::vec3 normal{0.0f};
  float distance = 0.0f;  // from the cast's start to the point
};

}  // namespace slugger
