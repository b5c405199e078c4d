/*
 * Advances the frame counter and tick totals once per frame, which every time reading of the clock
 * comes from.
 */
#include "platform/scene/frame_clock.h"

namespace slugger {

void FrameClock::BeginFrame(double realSeconds, bool paused) {
  ++_frameIndex;
  const int64_t realTicks = ToTicks(realSeconds);
  _realTicks += realTicks;
  if (paused) {
    _deltaTime = 0.0f;
    _unscaledDeltaTime = 0.0f;
    return;
  }
  // The delta comes from the rounded ticks, so it matches what game time gained: 0.5 s at scale
  // 0.5 adds 1,800,000 ticks, or 0.25 s.
  const int64_t gameTicks = ToTicks(realSeconds * static_cast<double>(_timeScale));
  _gameTicks += gameTicks;
  _deltaTime = static_cast<float>(ToSeconds(gameTicks));
  _unscaledDeltaTime = static_cast<float>(realSeconds);
}

}  // namespace slugger
