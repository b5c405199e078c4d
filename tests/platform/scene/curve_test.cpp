// Curves: straight segments without tangents, Hermite segments with them, held ends.
#include "platform/scene/curve.h"

#include <gtest/gtest.h>

namespace slugger {
namespace {

TEST(Curve, EvaluatesLinearAndHermiteSegmentsAndHoldsItsEnds) {
  EXPECT_FLOAT_EQ(Curve().Evaluate(0.5f), 0.0f);

  const Curve line({{0.0f, 0.0f, {}, {}}, {2.0f, 4.0f, {}, {}}});
  EXPECT_FLOAT_EQ(line.Evaluate(0.5f), 1.0f);
  EXPECT_FLOAT_EQ(line.Evaluate(-1.0f), 0.0f);
  EXPECT_FLOAT_EQ(line.Evaluate(3.0f), 4.0f);

  // Flat tangents ease in and out: at a quarter, 3s^2 - 2s^3 = 0.15625.
  const Curve ease({{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
  EXPECT_FLOAT_EQ(ease.Evaluate(0.25f), 0.15625f);
  EXPECT_FLOAT_EQ(ease.Evaluate(0.5f), 0.5f);

  // Only one tangent given: the other takes the segment's slope (1), so h10 * 1 * 3 + h01 + h11 * 1.
  const Curve steep({{0.0f, 0.0f, {}, 3.0f}, {1.0f, 1.0f, {}, {}}});
  EXPECT_FLOAT_EQ(steep.Evaluate(0.5f), 0.125f * 3.0f + 0.5f - 0.125f);

  // Keys given out of order are kept ordered by time.
  const Curve unordered({{1.0f, 10.0f, {}, {}}, {0.0f, 0.0f, {}, {}}});
  EXPECT_FLOAT_EQ(unordered.Evaluate(0.5f), 5.0f);
}

}  // namespace
}  // namespace slugger
