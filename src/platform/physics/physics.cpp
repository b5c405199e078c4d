/*
 * Forwards static calls to the current engine's PhysicsWorld, looked up afresh on each call, so no
 * state is kept here. Raycast is turned into a Linecast, so both take one path through the world,
 * which takes in moved transforms before it answers.
 */
#include "platform/physics/physics.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "platform/log/log.h"
#include "platform/physics/physics_world.h"
#include "platform/scene/engine.h"

namespace slugger {
namespace {

PhysicsWorld* World(const char* query) {
  PhysicsWorld* world = Engine::HasCurrent() ? Engine::Current().GetSystem<PhysicsWorld>() : nullptr;
  if (world == nullptr) Log::Warning(std::string("Physics::") + query + ": the engine has no physics world");
  return world;
}

}  // namespace

bool Physics::Linecast(const glm::vec3& from, const glm::vec3& to, uint32_t layerMask, RaycastHit* hit,
                       bool includeTriggers) {
  PhysicsWorld* world = World("Linecast");
  // A miss leaves `hit` untouched, so read it only after true.
  return world != nullptr && world->Linecast(from, to, layerMask, hit, includeTriggers);
}

bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, uint32_t layerMask,
                      RaycastHit* hit, bool includeTriggers) {
  PhysicsWorld* world = World("Raycast");
  const float length = glm::length(direction);
  // The negated tests turn away NaN as well as zero, which would spoil the division below.
  if (world == nullptr || !(length > 0.0f) || !(maxDistance > 0.0f)) return false;
  // An endless ray reaches far past anything the game builds.
  const float reach = std::min(maxDistance, MAX_RAY_DISTANCE);
  // Direction (0, 0, 2) with reach 5 ends 5 units along z, not 10.
  return world->Linecast(origin, origin + direction / length * reach, layerMask, hit, includeTriggers);
}

std::vector<Collider*> Physics::OverlapSphere(const glm::vec3& centre, float radius, uint32_t layerMask) {
  std::vector<Collider*> found;
  // Triggers are found too, and each collider is listed once.
  if (PhysicsWorld* world = World("OverlapSphere")) world->OverlapSphere(centre, radius, layerMask, found);
  return found;
}

glm::vec3 Physics::Gravity() {
  PhysicsWorld* world = World("Gravity");
  return world ? world->Gravity() : PhysicsWorld::DEFAULT_GRAVITY;
}

void Physics::SetGravity(const glm::vec3& gravity) {
  // Without a world the value is dropped, not kept for a later one.
  if (PhysicsWorld* world = World("SetGravity")) world->SetGravity(gravity);
}

}  // namespace slugger
