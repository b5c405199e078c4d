// Physics: the world queries and settings as the game code reaches them, through the engine's
// PhysicsWorld. Without a world each query logs and finds nothing, and gravity reads as its default.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/physics/raycast_hit.h"

namespace slugger {

class Collider;

class Physics {
 public:
  static constexpr uint32_t ALL_LAYERS = 0xffffffffu;
  // The length of a ray cast with no limit (or a limit beyond this).
  static constexpr float MAX_RAY_DISTANCE = 100000.0f;

  // The bit of a layer in a layer mask (0 for a layer outside 0..31, which no mask selects).
  static constexpr uint32_t LayerBit(int layer) { return (layer >= 0 && layer < 32) ? (1u << layer) : 0u; }

  static bool Linecast(const glm::vec3& from, const glm::vec3& to, uint32_t layerMask = ALL_LAYERS,
                       RaycastHit* hit = nullptr, bool includeTriggers = true);
  static bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                      uint32_t layerMask = ALL_LAYERS, RaycastHit* hit = nullptr, bool includeTriggers = true);
  static std::vector<Collider*> OverlapSphere(const glm::vec3& centre, float radius, uint32_t layerMask = ALL_LAYERS);
  static glm::vec3 Gravity();
  static void SetGravity(const glm::vec3& gravity);
};

}  // namespace slugger
