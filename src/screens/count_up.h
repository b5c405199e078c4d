// CountUp: a number shown counting from one value to another over a time, one step per frame, as the
// results rows and the coin counter show theirs. The shown value is t * (total - start) + start, capped at
// total and rounded to the nearest integer (halves to even), with t growing by the frame's game time over the
// duration; the first step is taken when the sequence starts and the last one on the frame t reaches 1,
// which always shows total. A duration of 0 or less shows total at once.
#pragma once

#include <functional>

#include "platform/sequence/sequence.h"

namespace slugger {

class FrameClock;

class CountUp {
 public:
  CountUp() = delete;

  // A timed sequence for the component that shows the number; the clock is the engine's, which outlives
  // every sequence.
  static Sequence Run(const FrameClock& clock, int start, int total, float duration, std::function<void(int)> show);
};

}  // namespace slugger
