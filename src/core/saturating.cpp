/*
 * Does each sum in 64 bits, where two ints cannot overflow, and then clamps the result to the int
 * range through Narrow; floats are clamped before the cast.
 */
#include "core/saturating.h"

#include <cmath>
#include <limits>

namespace slugger {
namespace {

constexpr int64_t INT_LOW = std::numeric_limits<int>::min();
constexpr int64_t INT_HIGH = std::numeric_limits<int>::max();
// 2^31: the first float no int holds; every float below it and at or above -2^31 converts exactly.
constexpr float FLOAT_BEYOND_INT = 2147483648.0f;

}  // namespace

int Saturating::Narrow(int64_t value) {
  if (value < INT_LOW) return std::numeric_limits<int>::min();
  if (value > INT_HIGH) return std::numeric_limits<int>::max();
  return static_cast<int>(value);
}

int Saturating::Add(int a, int b) { return Narrow(static_cast<int64_t>(a) + b); }

int Saturating::Subtract(int a, int b) { return Narrow(static_cast<int64_t>(a) - b); }

// The largest product, -2^31 times itself, is 2^62 and still fits in int64_t.
int Saturating::Multiply(int a, int b) { return Narrow(static_cast<int64_t>(a) * b); }

int Saturating::Truncate(float value, int ifNaN) {
  // NaN is tested first because both comparisons below are false for it, and casting it to int is
  // undefined.
  if (std::isnan(value)) return ifNaN;
  if (value >= FLOAT_BEYOND_INT) return std::numeric_limits<int>::max();
  if (value < -FLOAT_BEYOND_INT) return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}

// In the default rounding mode 2.5 gives 2 and 3.5 gives 4.
int Saturating::Round(float value, int ifNaN) { return Truncate(std::rint(value), ifNaN); }

}  // namespace slugger
