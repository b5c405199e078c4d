#include "platform/physics/collider.h"

#include <btBulletDynamicsCommon.h>

#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"

namespace slugger {

Collider::~Collider() {
  // Engine teardown frees objects without OnDisable: the body must not outlive its collider.
  if (_world) _world->Release(*this);
}

Rigidbody* Collider::AttachedRigidbody() const {
  Rigidbody* rigidbody = GetObject().GetComponent<Rigidbody>();
  // A body that is outside the world or marked counts as none, so the collider then reads as
  // static.
  return (rigidbody && rigidbody->_inWorld && !rigidbody->IsMarked()) ? rigidbody : nullptr;
}

const std::string& Collider::Tag() const { return GetObject().Tag(); }

int Collider::Layer() const { return GetObject().Layer(); }

void Collider::OnEnable() {
  // A rigid body of this object that is still to be enabled in the same activation brings this
  // collider into the world with it; joining now as a static body would only be undone at once.
  const Rigidbody* rigidbody = GetObject().GetComponent<Rigidbody>();
  if (rigidbody != nullptr && !rigidbody->_inWorld && rigidbody->IsActiveAndEnabled()) return;
  if (auto* world = GetEngine().GetSystem<PhysicsWorld>()) world->Add(*this);
}

void Collider::OnDisable() {
  if (_world) _world->Remove(*this);
}

void Collider::LeaveWorld() {
  if (_world) _world->Release(*this);
}

void Collider::RejoinWorld() {
  // A disabled collider stays out here; OnEnable adds it later.
  if (!IsActiveAndEnabled() || IsMarked()) return;
  if (auto* world = GetEngine().GetSystem<PhysicsWorld>()) world->Add(*this);
}

}  // namespace slugger
