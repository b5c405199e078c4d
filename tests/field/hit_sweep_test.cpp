// A quick hit sweep in the real play scene (the full one is a bench): bot games from weak to strong and
// from early to late swings, every ball judged where it truly came down: no fair result flagged in foul
// ground (a late swing met behind the plate that rolls down the left line is a foul), no home run judged
// on the field, no foul called out beyond the fence, no ball judged by the time-out; with gravity tuned low, home runs that fly long are
// still judged where they land, not in the air; and tuning values that make no sense still give a game
// that ends with whole, sound distances.
#include <gtest/gtest.h>

#include <cstdio>
#include <limits>
#include <utility>
#include <vector>

#include "support/hit_sweep.h"

namespace slugger {
namespace {

using testing_support::HitSweep;
using testing_support::SweepBall;
using Tuning = std::vector<std::pair<TuningValues::ValueType, float>>;

std::vector<SweepBall> Sweep(const std::vector<int>& powers, const std::vector<float>& timings,
                             const Tuning& tuning = {}) {
  std::vector<SweepBall> balls;
  {
    Game game(HitSweep::Settings(2));
    EXPECT_TRUE(game.Start());
    for (const auto& [type, value] : tuning) game.Store().SetFloat(TuningValues::KeyOf(type), value);
    for (int power : powers) {
      for (float timing : timings) HitSweep::PlayGame(game, power, timing, balls);
    }
  }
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
    EXPECT_FALSE(testing_support::FoulBeyondThePark(ball));
    EXPECT_FALSE(ball.timedOut);
  }
}

TEST(HitSweep, FromEarlyToLateEveryBallIsJudgedWhereItCameDown) {
  const std::vector<int> powers = {1, 20, 45};
  const std::vector<float> timings = {-0.1f, 0.0f, 0.05f, 0.13f, 0.2f};
  const std::vector<SweepBall> balls = Sweep(powers, timings);
  std::printf("%s", HitSweep::Table(balls).c_str());
  ExpectTruthful(balls, powers.size() * timings.size());
}

TEST(HitSweep, UnderLowGravityLongHomeRunsAreJudgedWhereTheyLand) {
  const std::vector<SweepBall> balls = Sweep({45}, {0.0f, 0.02f}, {{TuningValues::ValueType::Gravity, -5.0f}});
  ExpectTruthful(balls, 2);
  int landed = 0;
  for (const SweepBall& ball : balls) landed += ball.row == testing_support::SweepRow::HomeRunLanding ? 1 : 0;
  EXPECT_GE(landed, 3) << HitSweep::Table(balls);
}

TEST(HitSweep, TuningValuesThatMakeNoSenseStillGiveAGameThatEndsWithSoundDistances) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  const Tuning tunings[] = {{{TuningValues::ValueType::Gravity, nan}},
                            {{TuningValues::ValueType::ForwardForce, nan}, {TuningValues::ValueType::UpForce, inf}},
                            {{TuningValues::ValueType::BallMass, 0.0f}}};
  for (const Tuning& tuning : tunings) {
    SCOPED_TRACE(TuningValues::KeyOf(tuning.front().first));
    const std::vector<SweepBall> balls = Sweep({20}, {0.0f}, tuning);
    ExpectTruthful(balls, 1);
    for (const SweepBall& ball : balls) {
      EXPECT_GE(ball.score, 0);
      EXPECT_LE(ball.score, Ball::MAX_DISTANCE);
    }
  }
}

}  // namespace
}  // namespace slugger
