// Collision: what a contact-begin tells each component of the two objects that touched, seen from the
// receiving side: the other collider (its tag and object kept as they were when the contact began, so a
// callback that destroys the other object does not take them away from the next one), up to four contact
// points, and the velocity of the other body relative to the receiver's.
#pragma once

#include <array>
#include <string>

#include <glm/vec3.hpp>

#include "platform/scene/ref.h"

namespace slugger {

class Collider;
class Object;
class Rigidbody;

struct ContactPoint {
  glm::vec3 point{0.0f};
  // Points from the other collider towards the receiver's.
  glm::vec3 normal{0.0f};
  // Negative while the shapes overlap.
  float separation = 0.0f;
};

struct Collision {
  static constexpr int MAX_CONTACTS = 4;

  Ref<Collider> collider;    // the other collider
  Ref<Object> object;        // its object
  Ref<Rigidbody> rigidbody;  // its rigid body, empty for a static collider
  std::string tag;           // its object's tag when the contact began
  int layer = 0;
  glm::vec3 relativeVelocity{0.0f};
  std::array<ContactPoint, MAX_CONTACTS> contacts{};
  int contactCount = 0;

  bool CompareTag(const std::string& other) const { return tag == other; }
  const ContactPoint& Contact(int index) const { return contacts[index]; }
};

}  // namespace slugger
