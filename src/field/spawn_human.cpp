/*
 * Fills an arc by walking an angle from one edge towards the other. Start takes the spacing from
 * the level, may shift the starting edge, then for each seat computes a position, advances the
 * angle and draws whether a spectator sits there. The bound fields minAngle, maxAngle and
 * emptyPercent double as the walk's working state, so they do not keep their scene values. The
 * draws share the engine's generator, so their order affects the layout.
 */
#include "field/spawn_human.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "core/user_data.h"
#include "platform/assets/asset_loader.h"
#include "platform/log/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/scene_loader.h"
#include "platform/scene/transform.h"

namespace slugger {

void SpawnHuman::Bind(Binder<SpawnHuman>& b) {
  b.Field("radius", &SpawnHuman::radius);
  b.Field("posY", &SpawnHuman::posY);
  b.Field("minAngle", &SpawnHuman::minAngle);
  b.Field("maxAngle", &SpawnHuman::maxAngle);
  b.Field("emptyPercent", &SpawnHuman::emptyPercent);
  b.Field("Bodies0", &SpawnHuman::Bodies0);
  b.Field("IsRight", &SpawnHuman::IsRight);
  b.Field("SpaceVsLevel", &SpawnHuman::SpaceVsLevel);
}

// Level 1 gives 2.8 degrees and level 10 gives 1.0, which meets LAST_SPACE without a jump.
// Uncapped, level 15 would give 0 and the walk would stand still.
float SpawnHuman::SpaceForLevel(int level) {
  if (level > LAST_SPACED_LEVEL) return LAST_SPACE;
  return 3.0f - 0.2f * static_cast<float>(level);
}

glm::vec3 SpawnHuman::SeatPosition(const glm::vec3& spawner, float degrees) const {
  const float a = glm::radians(degrees);
  // Angle 0 lies on the spawner's +z side and grows towards +x; the spawner's own height plays no
  // part.
  return {spawner.x + std::sin(a) * radius, posY, spawner.z + std::cos(a) * radius};
}

void SpawnHuman::Start() {
  GameRandom& random = GetEngine().Random();
  SpaceVsLevel = SpaceForLevel(UserData::CurrentLevel());
  // Draws 0 to 70 pass, 71 of the 100 possible. Only the edge the walk starts from moves.
  if (random.Range(0, 99) <= EDGE_SHIFT_MAX_DRAW) {
    if (IsRight) {
      minAngle += SpaceVsLevel * EDGE_SHIFT;
    } else {
      maxAngle -= SpaceVsLevel * EDGE_SHIFT;
    }
  }
  emptyPercent = FIRST_EMPTY_PERCENT;
  if (Bodies0.empty())
    Log::Warning("SpawnHuman \"" + GetObject().Path() + "\": no spectator templates; the arc stays empty");

  const glm::vec3 spawner = GetTransform().Position();
  // The right side raises minAngle and the left side lowers maxAngle until they cross; an arc that
  // starts crossed gets no seats.
  for (int i = 0; i < MAX_SEATS && minAngle <= maxAngle; ++i) {
    ++_seats;
    const glm::vec3 seat = SeatPosition(spawner, IsRight ? minAngle : maxAngle);

    float step = 0.0f;
    if (i <= LAST_JITTERED_SEAT) {
      step = SpaceVsLevel * (1.0f + 0.15f * static_cast<float>(random.Range(0, 4)));
    } else {
      // Seat index 8 steps by 1.4 times the spacing, index 28 by 2.4 times.
      step = SpaceVsLevel * (static_cast<float>(i - 8) * 0.05f + 1.4f);
    }
    if (IsRight) {
      minAngle += step;
    } else {
      maxAngle -= step;
    }

    // The share is raised after the test: the first seat is empty on draws 0 to 4, and the
    // sixteenth is the first to reach 20 percent.
    if (random.Range(0, 99) >= emptyPercent) Seat(seat);
    if (emptyPercent < LAST_EMPTY_PERCENT) ++emptyPercent;
  }
}

void SpawnHuman::Seat(const glm::vec3& position) {
  if (Bodies0.empty()) return;
  const int last = static_cast<int>(Bodies0.size()) - 1;
  const std::string& path = Bodies0[static_cast<size_t>(GetEngine().Random().Range(0, last))];
  // Seated under the spawner, so the spectators leave with the stadium they sit in.
  Object* spectator = AssetLoader::PlaceTemplate(GetEngine(), path, &GetObject(), "SpawnHuman");
  if (spectator == nullptr) {
    Log::Error("SpawnHuman: spectator \"" + path + "\" could not be placed");
    return;
  }
  Transform& transform = spectator->GetTransform();
  transform.SetPosition(position);
  // Face the world origin; a seat on the vertical through the origin has no direction to face and keeps
  // its rotation.
  const glm::vec3 toOrigin = -position;
  const glm::vec3 up(0.0f, 1.0f, 0.0f);
  if (glm::length(glm::cross(toOrigin, up)) > 1e-6f) {
    transform.SetRotation(glm::quatLookAtLH(glm::normalize(toOrigin), up));
  }
  // Read back after the turn towards the origin, so the fixed x angle is not overwritten by that
  // turn.
  glm::vec3 euler = transform.EulerAngles();
  euler.x = SEATED_ANGLE_X;
  transform.SetEulerAngles(euler);
}

}  // namespace slugger
