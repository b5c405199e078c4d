// A quick hit sweep in the real play scene (the full one is a bench): bot games from weak to strong and
// from early to late swings, every ball judged where it truly came down: no fair result flagged in foul
// ground (a late swing met behind the plate that rolls down the left line is a foul), no home run judged
// on the field, no ball judged by the time-out; and with gravity tuned low, home runs that fly long are
// still judged where they land, not in the air.
#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "support/hit_sweep.h"

namespace slugger {
namespace {

using testing_support::HitSweep;
using testing_support::SweepBall;

std::vector<SweepBall> Sweep(const std::vector<int>& powers, const std::vector<float>& timings, float gravity) {
  std::vector<SweepBall> balls;
  UserData::ForgetCache();
  {
    Game game(HitSweep::Settings(2));
    EXPECT_TRUE(game.Start());
    game.Store().SetFloat(ValueItem::KeyOf(ValueItem::ValueType::Gravity), gravity);
    for (int power : powers) {
      for (float timing : timings) HitSweep::PlayGame(game, power, timing, balls);
    }
  }
  UserData::ForgetCache();
  return balls;
}

void ExpectTruthful(const std::vector<SweepBall>& balls, size_t games) {
  EXPECT_EQ(balls.size(), games * 5) << "every pitch is judged";
  for (const SweepBall& ball : balls) {
    SCOPED_TRACE(testing::Message() << "power level " << ball.powerLevel << ", timing " << ball.timing << ", "
                                    << testing_support::SweepRowName(ball.row) << " at " << ball.at.x << ", "
                                    << ball.at.y << ", " << ball.at.z);
    EXPECT_FALSE(testing_support::FlagInFoulGround(ball));
    EXPECT_FALSE(testing_support::HomeRunOnTheField(ball));
    EXPECT_FALSE(ball.timedOut);
  }
}

TEST(HitSweep, FromEarlyToLateEveryBallIsJudgedWhereItCameDown) {
  const std::vector<int> powers = {1, 20, 45};
  const std::vector<float> timings = {-0.1f, 0.0f, 0.05f, 0.13f, 0.2f};
  const std::vector<SweepBall> balls = Sweep(powers, timings, ValueItem::DefaultOf(ValueItem::ValueType::Gravity));
  std::printf("%s", HitSweep::Table(balls).c_str());
  ExpectTruthful(balls, powers.size() * timings.size());
}

TEST(HitSweep, UnderLowGravityLongHomeRunsAreJudgedWhereTheyLand) {
  const std::vector<SweepBall> balls = Sweep({45}, {0.0f, 0.02f}, -5.0f);
  ExpectTruthful(balls, 2);
  int landed = 0;
  for (const SweepBall& ball : balls) landed += ball.row == testing_support::SweepRow::HomeRunLanding ? 1 : 0;
  EXPECT_GE(landed, 3) << HitSweep::Table(balls);
}

}  // namespace
}  // namespace slugger
