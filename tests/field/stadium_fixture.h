// What the stadium tests share: the game's content (hand-written, then generated), the component classes
// a stadium template is made of, the template paths, and the field's fixed points that every stadium
// must honour: the five power zones with their radii and worth.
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
                                                       {{-44.0f, 0.0f, 84.0f}, 8.5f, 2},
                                                       {{44.0f, 0.0f, 84.0f}, 8.5f, 2},
                                                       {{0.0f, 0.0f, 100.0f}, 12.5f, 2}}};

// The outfield wall's arc round the origin.
inline constexpr float WALL_NEAREST = 118.0f;
inline constexpr float WALL_FARTHEST = 122.0f;

// Every class a stadium or the enclosure is built from.
inline void RegisterStadiumComponents() {
  ComponentRegistry& registry = ComponentRegistry::Instance();
  RegisterPhysicsComponents(registry);
  RegisterRenderComponents(registry);
  RegisterGameComponents(registry);
  RegisterFieldComponents(registry);
}

}  // namespace slugger::testing_support
