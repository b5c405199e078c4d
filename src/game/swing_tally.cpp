/*
 * Folds each swing into a running sum and count, so no list is kept.
 */
#include "game/swing_tally.h"

#include <cstdlib>

namespace slugger {

void SwingTally::Add(int ms, std::optional<float> angle) {
  ++_count;
  _sumErrorMs += std::abs(ms);
  if (!_best || std::abs(ms) < std::abs(_best->ms)) _best = Best{ms, angle};
}

std::optional<double> SwingTally::MeanErrorMs() const {
  // Without swings the division would be 0 by 0.
  if (_count == 0) return std::nullopt;
  return static_cast<double>(_sumErrorMs) / _count;
}

}  // namespace slugger
