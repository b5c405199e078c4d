/*
 * Maps raw 64-bit draws of one generator to whole and real ranges; each draw advances the shared
 * sequence, so the order of calls matters to a replay.
 */
#include "platform/scene/game_random.h"

#include <utility>

namespace slugger {

int GameRandom::Range(int min, int max) {
  if (max < min) std::swap(min, max);
  // Widened first, so the full int range cannot overflow; 0 to 2 gives a span of 3.
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - static_cast<int64_t>(min)) + 1;
  // Rejection keeps every value equally likely.
  const uint64_t limit = UINT64_MAX - (UINT64_MAX % span);
  uint64_t bits = _engine();
  while (bits >= limit) bits = _engine();
  return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(bits % span));
}

float GameRandom::Value() {
  constexpr uint64_t STEPS = (uint64_t{1} << 24) - 1;  // 24 bits fill a float's mantissa exactly
  return static_cast<float>(static_cast<double>(_engine() >> 40) / static_cast<double>(STEPS));
}

float GameRandom::Range(float min, float max) { return min + (max - min) * Value(); }

}  // namespace slugger
