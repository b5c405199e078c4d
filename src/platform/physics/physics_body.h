// PhysicsBody: the world's record of one collider in the physics world: its Bullet body and shape, the
// rigid body that drives it (if any), and what the world last took in from the object or wrote back to it,
// so that it sees what code changed. Private to platform/physics: only its .cpp files include this header.
#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include <btBulletDynamicsCommon.h>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/physics/collider.h"
#include "platform/scene/life_token.h"
#include "platform/scene/transform.h"

namespace slugger {

class Object;
class Rigidbody;

struct PhysicsBody {
  uint64_t id = 0;   // never reused, so a pair of ids names a contact across steps
  size_t index = 0;  // in the world's list of bodies in the world, or of those waiting outside it
  bool inWorld = false;
  // A kinematic body awake for the step after it came or moved, so that it wakes what it touches.
  bool awakeForStep = false;
  Collider* collider = nullptr;
  LifeHandle life;                 // the collider's
  Rigidbody* rigidbody = nullptr;  // the rigid body this collider carries, or null
  std::unique_ptr<btCollisionShape> shape;
  std::unique_ptr<btRigidBody> body;

  // What the shape and the Bullet settings were made from.
  glm::vec3 scale{1.0f};
  glm::vec3 center{0.0f};
  Collider::ShapeKey key{};
  std::span<const float> keyFields;  // the collider's Collider::KeyFields
  bool configured = false;  // the settings below have been applied once
  bool trigger = false;
  bool kinematic = false;  // of the carried rigid body; meaningless without one
  float mass = 0.0f;
  bool useGravity = true;
  float drag = 0.0f;
  float angularDrag = 0.0f;
  int constraints = 0;
  bool continuous = false;

  // The object's world placement as last taken in or written back.
  glm::vec3 syncedPosition{0.0f};
  glm::quat syncedRotation{1.0f, 0.0f, 0.0f, 0.0f};
  // The collider transform's PlacementStamp when its placement was last read; 0 before the first sync.
  uint64_t placementStamp = 0;
  // The transform's own stamp, kept here by the transform while the body is in the world, so that a sync
  // tells an unmoved body without reading its object.
  PlacementNote note;
  // The parent of the collider's object while the body is in the world, and its slot in the world's list
  // of parents (NO_PARENT for an object at the root).
  static constexpr size_t NO_PARENT = ~size_t{0};
  const Object* parent = nullptr;
  size_t parentSlot = NO_PARENT;
  // The body centre before the step, and its velocity then: the sweep's start and the contact's speed.
  glm::vec3 stepStart{0.0f};
  glm::vec3 velocityBefore{0.0f};

  bool Dynamic() const { return rigidbody != nullptr && !kinematic; }
};

inline btVector3 ToBt(const glm::vec3& v) { return {v.x, v.y, v.z}; }
inline glm::vec3 ToGlm(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBt(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }
inline glm::quat ToGlm(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }

}  // namespace slugger
