// PhysicsWorld: the engine system that runs rigid-body physics on fixed steps. Each step (0.02 s, from
// the engine's own accumulator) it takes in the objects that code or tweens moved, rescaled or
// reconfigured, runs exactly one simulation step of that length (so a force added for the next step acts
// once, whatever the frame rate), writes the dynamic bodies back to their objects, and only then tells
// components about contacts: OnCollisionEnter once when a pair of solid colliders begins to touch (not
// again while they stay in contact; again after they separated), OnTriggerEnter when a collider enters a
// trigger (both sides are told). A fast body is swept from its last position to its new one against the
// triggers, so it cannot skip a thin one. Callbacks may destroy anything, themselves included: they reach
// components through references, and destroyed objects' colliders leave the world at once.
// Contacts are worked out only for pairs that matter: a trigger pair while one of its objects has a
// component with its own OnTriggerEnter, a solid pair while it pushes a dynamic body or one of its
// objects has its own OnCollisionEnter. Whoever gains such a component is told from the next step on,
// of a pair it already overlaps too. Unmoved static and kinematic bodies sleep; a collider that leaves the
// world (disabled, or its object hidden) keeps its body and shape for when it comes back.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/physics/raycast_hit.h"
#include "platform/scene/engine_system.h"

namespace slugger {

class Collider;
class Engine;
class Object;
class Rigidbody;

class PhysicsWorld : public EngineSystem {
 public:
  static constexpr uint32_t ALL_LAYERS = 0xffffffffu;
  static constexpr glm::vec3 DEFAULT_GRAVITY{0.0f, -9.81f, 0.0f};

  // Takes in the colliders already active in the engine's scenes.
  explicit PhysicsWorld(Engine& engine);
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  void OnFixedStep(float stepSeconds) override;
  void OnSceneUnload() override;

  glm::vec3 Gravity() const;
  void SetGravity(const glm::vec3& gravity);

  // The first collider on the segment whose layer is in the mask (bit n for layer n). Triggers count
  // unless excluded.
  bool Linecast(const glm::vec3& from, const glm::vec3& to, uint32_t layerMask, RaycastHit* hit, bool includeTriggers);
  // The colliders (triggers included) that overlap the sphere, each once, in no particular order.
  void OverlapSphere(const glm::vec3& centre, float radius, uint32_t layerMask, std::vector<Collider*>& out);
  // Takes in what code moved, rescaled or reshaped, and which colliders are triggers, since the last sync:
  // what a cast sees. The casts call it; a step takes in the rigid bodies' settings as well.
  void SyncTransforms();

  // Colliders and rigid bodies call these as they become active or stop being so; a removed collider's
  // body waits, outside the world, for the collider to come back.
  void Add(Collider& collider);
  void Remove(Collider& collider);
  // Frees the collider's body (the collider goes, or its shape's data is replaced).
  void Release(Collider& collider);
  // Puts the object's colliders in again, each with the rigid body it now carries (one came or went).
  void Refresh(Object& object);

  // The bodies in the world (not those waiting outside it).
  size_t BodyCount() const;
  // The pairs handed to the narrow phase so far, one per pair per step: the contact work done.
  uint64_t NarrowPhasePairs() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> _impl;
};

}  // namespace slugger
