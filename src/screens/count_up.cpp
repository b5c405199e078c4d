#include "screens/count_up.h"

#include <cstdint>

#include "core/saturating.h"
#include "platform/scene/frame_clock.h"

namespace slugger {

Sequence CountUp::Run(const FrameClock& clock, int start, int total, float duration, std::function<void(int)> show) {
  if (duration <= 0.0f) {
    show(total);
    co_return;
  }
  const float rate = 1.0f / duration;
  float t = 0.0f;
  for (;;) {
    t += rate * clock.DeltaTime();
    const float value = t * static_cast<float>(static_cast<int64_t>(total) - start) + static_cast<float>(start);
    // The end shows total itself: near the int limits a float no longer holds it exactly.
    show(value >= static_cast<float>(total) ? total : Saturating::Round(value, total));
    if (t >= 1.0f) co_return;
    co_await NextFrame();
  }
}

}  // namespace slugger
