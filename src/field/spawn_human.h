// SpawnHuman: fills one arc of seats in the stands with spectators when the play scene starts. Seats lie on
// a circle of `radius` round the spawner at height `posY`; the basic spacing widens at low levels, the
// rows thin out along the arc, and a growing share of seats stays empty.
#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/scene/binder.h"
#include "platform/scene/component.h"

namespace slugger {

class SpawnHuman : public Component {
 public:
  // An arc never has more seats than this.
  static constexpr int MAX_SEATS = 100;
  // The chance in percent that the first seat stays empty; it grows by one a seat up to the last value.
  static constexpr int FIRST_EMPTY_PERCENT = 5;
  static constexpr int LAST_EMPTY_PERCENT = 20;
  // The basic spacing is 3 - 0.2 x level degrees up to this level, then the last spacing.
  static constexpr int LAST_SPACED_LEVEL = 10;
  static constexpr float LAST_SPACE = 1.0f;
  // A draw from 0 to 99 at or below this moves the starting edge inwards by 0.6 of the spacing.
  static constexpr int EDGE_SHIFT_MAX_DRAW = 70;
  static constexpr float EDGE_SHIFT = 0.6f;
  // Seats up to this index step by the spacing x (1 + 0.15 k), k from 0 to 4; later ones by a step that
  // grows along the arc.
  static constexpr int LAST_JITTERED_SEAT = 7;
  // The world angle about x a seated spectator is given after facing the origin.
  static constexpr float SEATED_ANGLE_X = -90.0f;

  float radius = 1.0f;
  float posY = 1.0f;
  float minAngle = 0.0f;
  float maxAngle = 0.0f;
  int emptyPercent = 0;
  std::vector<std::string> Bodies0;  // template resource paths
  bool IsRight = true;
  float SpaceVsLevel = 1.0f;

  // Fields "radius", "posY", "minAngle", "maxAngle", "emptyPercent", "Bodies0", "IsRight", "SpaceVsLevel".
  static void Bind(Binder<SpawnHuman>& b);

  // Fills the arc once.
  void Start() override;

  // The basic angle between seats at a level.
  static float SpaceForLevel(int level);
  // The world position of the seat at angle `degrees` round a spawner standing at `spawner`.
  glm::vec3 SeatPosition(const glm::vec3& spawner, float degrees) const;
  // Seats walked by the fill (empty ones included).
  int SeatCount() const { return _seats; }

 private:
  void Seat(const glm::vec3& position);

  int _seats = 0;
};

}  // namespace slugger
