// The field every stadium is built around, in play-scene metres (the pitcher at the origin, hits flying to
// +z): the plate, the foul lines, the outfield fence, the outfield stands and the wall behind them, the
// foul territory beside the lines, the power zones and the invisible enclosure. All seven stadiums share
// these numbers, so a ball meets the same walls and zones whichever stadium is picked; only their stands
// and dressing differ.
//
// The ball's judgement reads this geometry by distance from the origin, and the radii are laid out to
// match it: the power zones lie wholly on the grass; the fence and its warning track stand between 89.5
// and 102 (a ball off the fence is a hit near the wall); the outfield stands rise from beyond 102 (a ball
// in them is a home run); the wall tagged "Wall120" closes the stands at 120 and stands above 12.5, where
// a decided home run that meets it high is still one; beyond it the ball is out of the stadium. "FoulZone"
// solids and triggers give fouls, inside the park only.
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

// The outfield fence: an arc round the origin, this radius at the middle of its thickness, where the park
// ends. Its inner face and a ball's contact with it stay within the judgement's "near the wall" band, at
// any height a ball reaches there.
inline constexpr float FENCE_RADIUS = 98.0f;
inline constexpr float FENCE_THICKNESS = 1.0f;
inline constexpr float FENCE_HEIGHT = 3.0f;

// The dirt along the inside of the fence.
inline constexpr float TRACK_WIDTH = 5.0f;

// The wall behind the outfield stands, tagged "Wall120": this radius at the middle of its thickness.
inline constexpr float WALL_RADIUS = 120.0f;
inline constexpr float WALL_THICKNESS = 1.0f;
// Above the judgement's 12.5 m, so that a decided home run can meet it high; most still clear it.
inline constexpr float WALL_HEIGHT = 15.0f;

// Foul territory: from each foul line this far out to the side fence, which is where the side stands begin.
inline constexpr float FOUL_WIDTH = 14.0f;
inline constexpr float SIDE_FENCE_HEIGHT = 2.5f;
inline constexpr float SIDE_FENCE_THICKNESS = 0.6f;

// The foul-zone triggers: a box beside each line, its inner face on the line, wide and tall enough to hold
// every foul flight. Along the line they run from the plate, so that no pitch passes through them on its
// way in (a ball met inside one would enter it no more), to the fence, where the park and its foul
// territory end: a ball that clears the fence fair stays fair wherever it drifts.
inline constexpr float FOUL_TRIGGER_WIDTH = 90.0f;
inline constexpr float FOUL_TRIGGER_FROM = 0.0f;  // along the line from the plate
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

// The outfield stands start behind the fence after a walkway, far enough out that a ball meeting their
// front is judged beyond 102, and rise to the wall; their top row stands a little below the wall's 12.5 m
// band, so that most home runs that clear them and meet the wall meet it high.
inline constexpr float STANDS_START = 103.0f;
inline constexpr float STANDS_TOP = 10.5f;
// Side stands start beyond the side fence.
inline constexpr float SIDE_STANDS_GAP = 1.0f;

// The power zones and their judging radii.
struct PowerZone {
  glm::vec3 centre;
  float radius;
  int points;  // what a landing in it is worth
};
// All on the grass, short of the warning track.
inline constexpr std::array<PowerZone, 5> POWER_ZONES{{{{-30.0f, 0.0f, 62.0f}, 6.5f, 3},
                                                       {{30.0f, 0.0f, 62.0f}, 6.5f, 3},
                                                       {{-41.0f, 0.0f, 73.0f}, 8.5f, 2},
                                                       {{41.0f, 0.0f, 73.0f}, 8.5f, 2},
                                                       {{0.0f, 0.0f, 80.0f}, 12.5f, 2}}};

// The enclosure: thin panels just inside the fence and the side fences, a few centimetres high at scale
// 1; the ball stretches them 9000 times upwards (and narrows them to 0.985) to hold a ball that must not
// leave the park. A ball it holds is judged off the fence.
inline constexpr float ENCLOSURE_RADIUS = FENCE_RADIUS - 1.5f;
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
