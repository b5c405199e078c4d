/*
 * Ties physics component classes to string names in the registry the caller passes in.
 */
#include "platform/physics/physics_components.h"

#include "platform/physics/box_collider.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"
#include "platform/scene/component_registry.h"

namespace slugger {

void RegisterPhysicsComponents(ComponentRegistry& registry) {
  // Content refers to these strings, so a class can be renamed in C++ as long as its string stays.
  registry.Register<Rigidbody>("Rigidbody");
  registry.Register<BoxCollider>("BoxCollider");
  registry.Register<SphereCollider>("SphereCollider");
  registry.Register<CapsuleCollider>("CapsuleCollider");
  registry.Register<MeshCollider>("MeshCollider");
}

}  // namespace slugger
