// BatSweep: where a pitched ball's probes first cross the swinging bat. Between two instants the ball
// moves straight at a known velocity and the bat follows its SwingCurve; the bat's box is posed on a
// grid of fixed instants of game time (SAMPLE_TICKS apart, counted from time 0, so every frame rate
// samples the same instants), and the first instant found touching is narrowed down by halving to the
// first clock tick at which a probe meets the box. The same tap and the same pitch give the same tick at
// any frame length. No allocation; only called while the ball is within reach of the bat.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include <glm/vec3.hpp>

namespace slugger {

class SwingCurve;

class BatSweep {
 public:
  // Half a millisecond: far less than the bat or the ball move across the bat's thickness.
  static constexpr int64_t SAMPLE_TICKS = 3600;

  // The ball: at `position` at game tick `atTicks`, moving at `velocity` (metres a second); its probes
  // are the segments from starts[i] to ends[i], relative to it.
  struct Ball {
    glm::vec3 position{0.0f};
    int64_t atTicks = 0;
    glm::vec3 velocity{0.0f};
    std::span<const glm::vec3> starts;
    std::span<const glm::vec3> ends;

    glm::vec3 At(int64_t ticks) const;
  };

  // The first tick in (fromTicks, toTicks] at which a probe meets the bat of a swing tapped at `tapTicks`
  // (none: the bat at rest throughout); none when no probe meets it in that span.
  static std::optional<int64_t> FirstContact(const SwingCurve& curve, std::optional<int64_t> tapTicks, const Ball& ball,
                                             int64_t fromTicks, int64_t toTicks);
  // Whether a probe meets the bat at that tick.
  static bool Touching(const SwingCurve& curve, std::optional<int64_t> tapTicks, const Ball& ball, int64_t ticks);
  // Whether the ball's path over (fromTicks, toTicks] comes within the bat's reach at all.
  static bool WithinReach(const SwingCurve& curve, const Ball& ball, int64_t fromTicks, int64_t toTicks);
  // Whether the segment from a to b meets the box [min, max].
  static bool SegmentMeetsBox(const glm::vec3& a, const glm::vec3& b, const glm::vec3& min, const glm::vec3& max);
};

}  // namespace slugger
