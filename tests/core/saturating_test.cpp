// Arithmetic on stored amounts stops at the int limits instead of wrapping round, and a tuning value that
// is not a number converts to the fallback its caller names.
#include "core/saturating.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace slugger {
namespace {

constexpr int MAX = std::numeric_limits<int>::max();
constexpr int MIN = std::numeric_limits<int>::min();

TEST(Saturating, SumsDifferencesAndProductsStopAtTheLimits) {
  struct Case {
    int a, b, sum, difference, product;
  };
  // 2147483600 + 433 would be 2147484033, above the limit of 2147483647, so it stops there. MIN
  // has no positive counterpart: MIN * -1 and 0 - MIN would both be 2147483648, one too many, and
  // give MAX.
  const Case cases[] = {
      {2147483600, 433, MAX, 2147483167, MAX},
      {MAX, 1, MAX, MAX - 1, MAX},
      {MIN, -1, MIN, MIN + 1, MAX},
      {MIN, 1, MIN + 1, MIN, MIN},
      {0, MIN, MIN, MAX, 0},
      {-3, 4, 1, -7, -12},
      {MAX, MAX, MAX, 0, MAX},
      {MAX, MIN, -1, MAX, MIN},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.a) + ", " + std::to_string(c.b));
    EXPECT_EQ(Saturating::Add(c.a, c.b), c.sum);
    EXPECT_EQ(Saturating::Subtract(c.a, c.b), c.difference);
    EXPECT_EQ(Saturating::Multiply(c.a, c.b), c.product);
  }
}

TEST(Saturating, FloatsCutOrRoundWithinTheLimitsAndNaNGivesTheFallback) {
  struct Case {
    float value;
    int truncated, rounded;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  // Round takes halves to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. 2147483520 is the
  // largest float below 2^31 and still converts exactly; the next float, 2147483648, is already
  // past MAX.
  const Case cases[] = {
      {250.9f, 250, 251},
      {-250.9f, -250, -251},
      {2.5f, 2, 2},
      {3.5f, 3, 4},
      {2147483520.0f, 2147483520, 2147483520},
      {2147483648.0f, MAX, MAX},
      {-2147483648.0f, MIN, MIN},
      {1e30f, MAX, MAX},
      {-1e30f, MIN, MIN},
      {inf, MAX, MAX},
      {-inf, MIN, MIN},
      {nan, 7, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    // The 7 is the fallback and is expected for NaN only; infinities go to the limits.
    EXPECT_EQ(Saturating::Truncate(c.value, 7), c.truncated);
    EXPECT_EQ(Saturating::Round(c.value, 7), c.rounded);
  }
  // The low 32 bits of 2^40 are all zero, so a plain cast would give 0 here.
  EXPECT_EQ(Saturating::Narrow(int64_t{1} << 40), MAX);
  EXPECT_EQ(Saturating::Narrow(-(int64_t{1} << 40)), MIN);
}

}  // namespace
}  // namespace slugger
