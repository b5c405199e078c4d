#include "app/frame_pacer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace slugger {

FramePacer::Plan FramePacer::PlanFor(int target, int maxSwapInterval, int refreshHz) {
  if (target == UNCAPPED) return {};
  const int refresh = refreshHz > 0 ? refreshHz : ASSUMED_REFRESH_HZ;
  if (maxSwapInterval <= 0) return {0, 1.0 / (target == DISPLAY ? refresh : target)};
  if (target == DISPLAY) return {1, 0.0};
  if (refreshHz > 0) {
    // Displays tell their refresh in whole hertz (59 for 59.94), so a multiple within a hertz per refresh
    // waited is taken as exact.
    const int every = static_cast<int>(std::lround(static_cast<double>(refreshHz) / target));
    if (every >= 1 && every <= maxSwapInterval && std::abs(refreshHz - every * target) <= every) return {every, 0.0};
    // A display slower than the target holds the game below it already.
    if (refreshHz < target) return {1, 0.0};
  }
  // Vsync still keeps the picture whole; the clock holds the rate.
  return {1, 1.0 / target};
}

void FramePacer::SetPlan(const Plan& plan) {
  _plan = plan;
  _started = false;
}

void FramePacer::FrameStarted(double now) {
  if (_plan.frameSeconds <= 0.0) return;
  if (!_started || now - _due > _plan.frameSeconds) _due = now;
  _started = true;
  _due += _plan.frameSeconds;
}

double FramePacer::WaitFrom(double now) const {
  if (_plan.frameSeconds <= 0.0 || !_started) return 0.0;
  return std::max(0.0, _due - now);
}

bool FramePacer::Due(double now, double early) const { return WaitFrom(now) <= early; }

}  // namespace slugger
