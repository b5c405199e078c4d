// What the stadium tests share: the game's content (hand-written, then generated), the component classes
// a stadium template is made of, the template paths, and the field's fixed points that every stadium
// must honour: the five power zones with their radii and worth, and the radii the ball is judged by.
#pragma once

#include <array>
#include <string>

#include <glm/vec3.hpp>

#include "field/field_components.h"
#include "game/game_components.h"
#include "platform/physics/physics_components.h"
#include "platform/render/render_components.h"
#include "platform/scene/component_registry.h"

namespace slugger::testing_support {

inline constexpr int STADIUM_COUNT = 7;
inline std::string StadiumPath(int index) { return "Prefabs/stadium_" + std::to_string(index); }
inline constexpr const char* ENCLOSURE_PATH = "Prefabs/Field/Arround";

struct ZonePoint {
  glm::vec3 centre;
  float radius;
  int points;
};
inline constexpr std::array<ZonePoint, 5> POWER_ZONES{{{{-30.0f, 0.0f, 62.0f}, 6.5f, 3},
                                                       {{30.0f, 0.0f, 62.0f}, 6.5f, 3},
                                                       {{-41.0f, 0.0f, 73.0f}, 8.5f, 2},
                                                       {{41.0f, 0.0f, 73.0f}, 8.5f, 2},
                                                       {{0.0f, 0.0f, 80.0f}, 12.5f, 2}}};

// The ball's judgement by distance from the origin: a contact beyond NEAR_WALL is near the wall, beyond
// ON_STADIUM in the stands; "Wall120" met above WALL120_HIGH by a decided home run is one.
inline constexpr float NEAR_WALL = 89.5f;
inline constexpr float ON_STADIUM = 102.0f;
inline constexpr float WALL120_HIGH = 12.5f;

// The outfield fence's inner face, where the park ends, and the arc of the wall behind the stands.
inline constexpr float FENCE_FACE = 97.5f;
inline constexpr float WALL_NEAREST = 119.0f;
inline constexpr float WALL_FARTHEST = 121.0f;

// Every class a stadium or the enclosure is built from.
inline void RegisterStadiumComponents() {
  ComponentRegistry& registry = ComponentRegistry::Instance();
  RegisterPhysicsComponents(registry);
  RegisterRenderComponents(registry);
  RegisterGameComponents(registry);
  RegisterFieldComponents(registry);
}

}  // namespace slugger::testing_support
