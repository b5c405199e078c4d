// The game's swing tally: the mean error without sign and the best swing, the first of equal ones.
#include "game/swing_tally.h"

#include <gtest/gtest.h>

namespace slugger {
namespace {

TEST(SwingTally, MeanOfUnsignedErrorsAndTheFirstSmallestIsBest) {
  SwingTally tally;
  EXPECT_FALSE(tally.MeanErrorMs());
  EXPECT_FALSE(tally.BestSwing());
  tally.Add(-30, 162.0f);
  tally.Add(12, std::nullopt);
  tally.Add(-12, 183.5f);
  tally.Add(45, 201.0f);
  EXPECT_EQ(tally.Count(), 4);
  ASSERT_TRUE(tally.MeanErrorMs());
  EXPECT_DOUBLE_EQ(*tally.MeanErrorMs(), (30 + 12 + 12 + 45) / 4.0);
  ASSERT_TRUE(tally.BestSwing());
  EXPECT_EQ(tally.BestSwing()->ms, 12);
  EXPECT_FALSE(tally.BestSwing()->angle);
  tally.Clear();
  EXPECT_EQ(tally.Count(), 0);
  EXPECT_FALSE(tally.BestSwing());
}

}  // namespace
}  // namespace slugger
