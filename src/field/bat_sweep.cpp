/*
 * Finds the tick of contact by testing single instants instead of solving for the crossing.
 * FirstContact drops spans whose path stays out of reach, steps through the rest with Touching,
 * and halves the first step that ends in a touch. Touching carries each probe into the bat box's
 * own frame, where SegmentMeetsBox can compare it axis by axis. Nothing is stored between calls,
 * so equal arguments give equal results.
 */
#include "field/bat_sweep.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include "field/swing_curve.h"
#include "platform/scene/frame_clock.h"

namespace slugger {
namespace {

// Before the first tap the bat rests: a pose long before any swing.
constexpr int64_t AT_REST = -1;

}  // namespace

glm::vec3 BatSweep::Ball::At(int64_t ticks) const {
  return position + velocity * static_cast<float>(FrameClock::ToSeconds(ticks - atTicks));
}

bool BatSweep::SegmentMeetsBox(const glm::vec3& a, const glm::vec3& b, const glm::vec3& min, const glm::vec3& max) {
  // Slabs: the part of the segment (0..1) inside each pair of faces, narrowed axis by axis.
  float enter = 0.0f;
  float leave = 1.0f;
  const glm::vec3 d = b - a;
  for (int axis = 0; axis < 3; ++axis) {
    if (std::fabs(d[axis]) < 1e-9f) {
      // Parallel to this pair of faces, the segment can't be divided by d and must already lie
      // between them; a zero-length segment thus becomes a point test.
      if (a[axis] < min[axis] || a[axis] > max[axis]) return false;
      continue;
    }
    float t0 = (min[axis] - a[axis]) / d[axis];
    float t1 = (max[axis] - a[axis]) / d[axis];
    if (t0 > t1) std::swap(t0, t1);
    enter = std::max(enter, t0);
    leave = std::min(leave, t1);
    // For x from -1 to 1 against faces at 0 and 1, the part inside is 0.5 to 1. Equal ends still
    // count, so grazing a face is a touch.
    if (enter > leave) return false;
  }
  return true;
}

bool BatSweep::Touching(const SwingCurve& curve, std::optional<int64_t> tapTicks, const Ball& ball, int64_t ticks) {
  const SwingCurve::Box box = curve.BoxAt(tapTicks ? ticks - *tapTicks : AT_REST);
  const glm::vec3 at = ball.At(ticks);
  const size_t count = std::min(ball.starts.size(), ball.ends.size());
  for (size_t i = 0; i < count; ++i) {
    const glm::vec3 a = glm::vec3(box.toLocal * glm::vec4(at + ball.starts[i], 1.0f));
    const glm::vec3 b = glm::vec3(box.toLocal * glm::vec4(at + ball.ends[i], 1.0f));
    if (SegmentMeetsBox(a, b, box.min, box.max)) return true;
  }
  return false;
}

bool BatSweep::WithinReach(const SwingCurve& curve, const Ball& ball, int64_t fromTicks, int64_t toTicks) {
  // The longest probe offset widens the reach, since no point of a segment lies farther from the
  // ball's position than its farther end.
  float probeReach = 0.0f;
  for (const glm::vec3& offset : ball.starts) probeReach = std::max(probeReach, glm::length(offset));
  for (const glm::vec3& offset : ball.ends) probeReach = std::max(probeReach, glm::length(offset));
  // The nearest point of the ball's path to the pivot.
  const glm::vec3 pivot = curve.Pivot();
  const glm::vec3 a = ball.At(fromTicks);
  const glm::vec3 b = ball.At(toTicks);
  const glm::vec3 d = b - a;
  const float length2 = glm::dot(d, d);
  // A ball that does not move has no direction to project on; t = 0 then measures from where it
  // stands.
  const float t = length2 > 0.0f ? std::clamp(glm::dot(pivot - a, d) / length2, 0.0f, 1.0f) : 0.0f;
  return glm::distance(a + d * t, pivot) <= curve.Reach() + probeReach;
}

std::optional<int64_t> BatSweep::FirstContact(const SwingCurve& curve, std::optional<int64_t> tapTicks,
                                              const Ball& ball, int64_t fromTicks, int64_t toTicks) {
  if (toTicks <= fromTicks || !WithinReach(curve, ball, fromTicks, toTicks)) return std::nullopt;
  // Taken as clear without a test, because the span leaves out its first tick.
  int64_t clear = fromTicks;
  // The grid's first instant after fromTicks, then every grid instant, then toTicks.
  int64_t at = (fromTicks / SAMPLE_TICKS + 1) * SAMPLE_TICKS;
  if (fromTicks < 0) at = fromTicks + 1;
  while (true) {
    const int64_t sample = std::min(at, toTicks);
    if (Touching(curve, tapTicks, ball, sample)) {
      int64_t touching = sample;
      // Clear stays a tick without a touch and touching one with it; a full step of 3600 ticks
      // closes to neighbours in at most 12 tests.
      while (touching - clear > 1) {
        const int64_t mid = clear + (touching - clear) / 2;
        (Touching(curve, tapTicks, ball, mid) ? touching : clear) = mid;
      }
      return touching;
    }
    if (sample == toTicks) return std::nullopt;
    clear = sample;
    at += SAMPLE_TICKS;
  }
}

}  // namespace slugger
