/*
 * Steps a number towards its total once per frame and hands each rounded value to a callback.
 */
#include "screens/count_up.h"

#include <cmath>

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
    // From 10 to 20 over 2 s, t is 0.25 after 0.5 s and the value 12.5, shown as 12.
    float value = t * static_cast<float>(total - start) + static_cast<float>(start);
    if (value >= static_cast<float>(total)) value = static_cast<float>(total);
    show(static_cast<int>(std::lrint(value)));
    if (t >= 1.0f) co_return;
    co_await NextFrame();
  }
}

}  // namespace slugger
