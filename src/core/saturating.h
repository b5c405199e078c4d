// Saturating: whole-number arithmetic on stored amounts (coins, prices, levels, totals) and on the
// tuning values that feed them. A saved value near the int limits, or a tuning value typed in by hand,
// stops at the limit instead of wrapping round to the other sign.
#pragma once

#include <cstdint>

namespace slugger {

struct Saturating {
  static int Add(int a, int b);
  static int Subtract(int a, int b);
  static int Multiply(int a, int b);
  // A wide value held at the int limits.
  static int Narrow(int64_t value);
  // Cut toward zero; a value beyond the int limits stops at them, and NaN gives `ifNaN`.
  static int Truncate(float value, int ifNaN);
  // The nearest integer, halves to the even neighbour; limits and NaN as for Truncate.
  static int Round(float value, int ifNaN);
};

}  // namespace slugger
