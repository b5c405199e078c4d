// The field every stadium is built around, in play-scene metres (the pitcher at the origin, hits flying to
// +z): the plate, the foul lines, the outfield wall's arc, the foul territory beside the lines, the power
// zones and the invisible enclosure. All seven stadiums share these numbers, so a ball meets the same walls
// and zones whichever stadium is picked; only their stands and dressing differ. The ball's judgement
// reads this geometry: untagged ground beyond z = 30 and the stands give hits, "FoulZone" solids and
// triggers give fouls, and "Wall120" is the outfield wall.
#pragma once

#include <array>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec3.hpp>

namespace slugger::content_gen::stadium_layout {

inline constexpr float SQRT_HALF = 0.70710678f;
inline constexpr glm::vec3 PLATE{0.0f, 0.0f, -18.39f};

// Distance between bases, plate to first base.
inline constexpr float BASE_PATH = 27.43f;

// The widest angle one straight piece of the arcs round the origin (wall, enclosure, turf) may span: at
// these radii it strays less than 20 cm from the true arc, and the physics has few pieces to keep.
inline constexpr float ARC_STEP = 6.0f;

// The outfield wall: an arc round the origin, this radius at the middle of its thickness.
inline constexpr float WALL_RADIUS = 120.0f;
inline constexpr float WALL_THICKNESS = 1.0f;
// Low enough that a ball the ball itself has decided will clear it always does (the lowest of them still
// pass about 6 m up at this distance), high enough to read as a wall.
inline constexpr float WALL_HEIGHT = 4.0f;

// The dirt along the inside of the wall.
inline constexpr float TRACK_WIDTH = 5.0f;

// Foul territory: from each foul line this far out to the side fence, which is where the side stands begin.
inline constexpr float FOUL_WIDTH = 14.0f;
inline constexpr float SIDE_FENCE_HEIGHT = 2.5f;
inline constexpr float SIDE_FENCE_THICKNESS = 0.6f;

// The foul-zone triggers: a box beside each line, its inner face on the line, wide and tall enough to hold
// every foul flight, from behind the plate to far beyond the wall.
inline constexpr float FOUL_TRIGGER_WIDTH = 90.0f;
inline constexpr float FOUL_TRIGGER_FROM = -25.0f;  // along the line from the plate
inline constexpr float FOUL_TRIGGER_TO = 300.0f;
inline constexpr float FOUL_TRIGGER_BOTTOM = -45.0f;
inline constexpr float FOUL_TRIGGER_TOP = 160.0f;

// The ground: a plinth whose top is the field. Its collider is cut at z = GROUND_SPLIT_Z so that a ball
// rolling out of the near field (where untagged contacts are ignored) meets a new collider beyond z = 30
// and is judged there.
inline constexpr float GROUND_SPLIT_Z = 31.0f;
inline constexpr float PLINTH_HALF_WIDTH = 170.0f;
inline constexpr float PLINTH_BACK_Z = -130.0f;
inline constexpr float PLINTH_FRONT_Z = 160.0f;
inline constexpr float PLINTH_DEPTH = 24.0f;  // down to the city's level
inline constexpr float GROUND_THICKNESS = 1.0f;
// Far below everything: catches whatever leaves the plinth and the city without other contact.
inline constexpr float CATCH_FLOOR_Y = -40.0f;
inline constexpr float CATCH_FLOOR_SIZE = 3000.0f;

// The outfield stands start behind the wall after a walkway.
inline constexpr float STANDS_START = 124.0f;
// Side stands start beyond the side fence.
inline constexpr float SIDE_STANDS_GAP = 1.0f;

// The power zones and their judging radii.
struct PowerZone {
  glm::vec3 centre;
  float radius;
  int points;  // what a landing in it is worth
};
inline constexpr std::array<PowerZone, 5> POWER_ZONES{{{{-30.0f, 0.0f, 62.0f}, 6.5f, 3},
                                                       {{30.0f, 0.0f, 62.0f}, 6.5f, 3},
                                                       {{-44.0f, 0.0f, 84.0f}, 8.5f, 2},
                                                       {{44.0f, 0.0f, 84.0f}, 8.5f, 2},
                                                       {{0.0f, 0.0f, 100.0f}, 12.5f, 2}}};

// The enclosure: thin panels just inside the wall and the side fences, a few centimetres high at scale 1;
// the ball stretches them 9000 times upwards (and narrows them to 0.985) to hold a ball that must not
// clear the wall.
inline constexpr float ENCLOSURE_RADIUS = 118.0f;
inline constexpr float ENCLOSURE_SIDE_OFFSET = FOUL_WIDTH - 1.0f;
// The side panels start this far behind the plate along the lines, where a back panel joins them.
inline constexpr float ENCLOSURE_SIDE_FROM = -9.0f;
inline constexpr float ENCLOSURE_HEIGHT = 0.03f;
inline constexpr float ENCLOSURE_THICKNESS = 1.0f;

// Placements are rounded to millimetres (and angles to hundredths of a degree) before they are written, so
// that the last bits of the maths library's trigonometry never reach the files.
inline float Rounded(float v, float unit) { return std::round(v / unit) * unit; }
inline glm::vec3 Mm(const glm::vec3& v) { return {Rounded(v.x, 0.001f), Rounded(v.y, 0.001f), Rounded(v.z, 0.001f)}; }
inline glm::vec3 Yaw(float degrees) { return {0.0f, Rounded(degrees, 0.01f), 0.0f}; }

// Along a foul line: side +1 is the right line (x > 0), -1 the left.
inline glm::vec3 LineDirection(int side) { return {side * SQRT_HALF, 0.0f, SQRT_HALF}; }
// Out of the field, square to the line.
inline glm::vec3 LineOutward(int side) { return {side * SQRT_HALF, 0.0f, -SQRT_HALF}; }
// The yaw (degrees about y) that turns a part's +z along the line.
inline float LineYaw(int side) { return 45.0f * static_cast<float>(side); }
// The point `along` metres down line `side` from the plate and `out` metres outwards from it.
inline glm::vec3 LinePoint(int side, float along, float out) {
  return PLATE + LineDirection(side) * along + LineOutward(side) * out;
}

// How far down the line, `out` metres outside it, a point lies `radius` from the origin.
inline float AlongAtRadius(int side, float out, float radius) {
  // |PLATE + d s + n out|^2 = radius^2 with d and n unit and square to each other.
  const glm::vec3 base = PLATE + LineOutward(side) * out;
  const float b = glm::dot(base, LineDirection(side));
  const float c = glm::dot(base, base) - radius * radius;
  return -b + std::sqrt(b * b - c);
}

// The angle (degrees from +z, positive towards +x) of a point seen from the origin.
inline float AngleOf(const glm::vec3& p) { return glm::degrees(std::atan2(p.x, p.z)); }
// The point at `degrees` and `radius` round the origin, at height y.
inline glm::vec3 OnArc(float degrees, float radius, float y = 0.0f) {
  const float a = glm::radians(degrees);
  return {std::sin(a) * radius, y, std::cos(a) * radius};
}

}  // namespace slugger::content_gen::stadium_layout
