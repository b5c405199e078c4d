/*
 * Velocity lives in two places: the Bullet body while a dynamic one exists, and the fields here
 * otherwise. Setters write the field and any dynamic body, and getters prefer that body, whose
 * speed changes as it is simulated. Enabling and disabling flip a flag and ask the PhysicsWorld to
 * rebuild the object's bodies, while forces just add up here.
 */
#include "platform/physics/rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include "platform/physics/physics_body.h"
#include "platform/physics/physics_world.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"

namespace slugger {
namespace {

// Frozen axes keep no speed, whoever sets it.
glm::vec3 Free(const glm::vec3& velocity, int constraints, int x, int y, int z) {
  // With constraints 10 (X is 2, Z is 8), a velocity of (3, 4, 5) becomes (0, 4, 0).
  return {(constraints & x) ? 0.0f : velocity.x, (constraints & y) ? 0.0f : velocity.y,
          (constraints & z) ? 0.0f : velocity.z};
}

}  // namespace

// Clears the body's back pointer, which would otherwise point at freed memory.
Rigidbody::~Rigidbody() {
  // Engine teardown frees components without OnDisable; the body stays with its collider until it goes.
  if (_body) _body->rigidbody = nullptr;
}

void Rigidbody::Bind(Binder<Rigidbody>& b) {
  b.Field("mass", &Rigidbody::mass);
  b.Field("drag", &Rigidbody::drag);
  b.Field("angularDrag", &Rigidbody::angularDrag);
  b.Field("useGravity", &Rigidbody::useGravity);
  b.Field("isKinematic", &Rigidbody::isKinematic);
  b.Field("constraints", &Rigidbody::constraints);
  b.Field("continuousDetection", &Rigidbody::continuousDetection);
}

void Rigidbody::OnEnable() {
  _inWorld = true;
  if (auto* world = GetEngine().GetSystem<PhysicsWorld>()) world->Refresh(GetObject());
}

void Rigidbody::OnDisable() {
  _inWorld = false;
  // With no body there is nothing in the world to rebuild.
  if (_body) {
    if (auto* world = GetEngine().GetSystem<PhysicsWorld>()) world->Refresh(GetObject());
  }
}

glm::vec3 Rigidbody::Velocity() const {
  // A kinematic body reports the last value set, not Bullet's.
  if (_body && _body->Dynamic()) return ToGlm(_body->body->getLinearVelocity());
  return _velocity;
}

void Rigidbody::SetVelocity(const glm::vec3& velocity) {
  _velocity = Free(velocity, constraints, FREEZE_POSITION_X, FREEZE_POSITION_Y, FREEZE_POSITION_Z);
  if (_body && _body->Dynamic()) {
    _body->body->setLinearVelocity(ToBt(_velocity));
    // Bullet does not wake a sleeping body when its velocity is set, so without this a resting
    // body would stay still.
    _body->body->activate(true);
  }
}

glm::vec3 Rigidbody::AngularVelocity() const {
  if (_body && _body->Dynamic()) return ToGlm(_body->body->getAngularVelocity());
  return _angularVelocity;
}

void Rigidbody::SetAngularVelocity(const glm::vec3& velocity) {
  _angularVelocity = Free(velocity, constraints, FREEZE_ROTATION_X, FREEZE_ROTATION_Y, FREEZE_ROTATION_Z);
  if (_body && _body->Dynamic()) {
    _body->body->setAngularVelocity(ToBt(_angularVelocity));
    _body->body->activate(true);
  }
}

void Rigidbody::AddForce(const glm::vec3& force) { _pendingForce += force; }

glm::vec3 Rigidbody::Position() const { return GetObject().GetTransform().Position(); }

Collider* Rigidbody::BodyCollider() const { return _body ? _body->collider : nullptr; }

}  // namespace slugger
