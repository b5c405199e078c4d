// The closure of the stadiums: in every stadium, with the game's enclosure and power zones, every ball
// the bat meets, at any bat angle and any power plus energy the game can reach, is judged within a
// bounded game time, and the time-out judgement that keeps a lost ball from hanging the game is all but
// never needed. The distances make sense: with no power a centred hit comes down well inside the wall,
// with power plus energy of 16 and more a centred hit is a home run.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "field/ball_fixture.h"
#include "field/stadium_fixture.h"
#include "platform/assets/resources.h"
#include "platform/log/log.h"
#include "platform/scene/scene_loader.h"

namespace slugger {
namespace {

using testing_support::BallFixture;
using testing_support::POWER_ZONES;
using Result = GameManager::ResultType;

constexpr int FRAMES_PER_SECOND = 60;
// Beyond the ball's own time-out, so that a verdict that never comes is told from a late one.
constexpr float VERDICT_BOUND_SECONDS = Ball::TIMEOUT_SECONDS + 3.0f;
constexpr double TIMEOUT_RATE_CAP = 0.05;

struct Tally {
  int homeRuns = 0, hits = 0, fouls = 0, strikes = 0, timeOuts = 0, balls = 0;
};

class StadiumClosureTest : public BallFixture {
 protected:
  StadiumClosureTest() {
    testing_support::RegisterStadiumComponents();
    // The game's own enclosure replaces the fixture's plain one.
    _engine.Destroy(*enclosure);
    enclosure = _gameLoader.Instantiate(_engine, testing_support::ENCLOSURE_PATH);
    RunFrames(1);
  }

  // The stadium as the game manager places it: its only child, at the origin.
  void PlaceStadium(int index) {
    Object& manager = game->GetObject();
    std::vector<Object*> children;
    for (const auto& child : manager.Children()) children.push_back(child.get());
    for (Object* child : children) _engine.Destroy(*child);
    RunFrames(1);
    ASSERT_NE(_gameLoader.Instantiate(_engine, testing_support::StadiumPath(index), &manager), nullptr);
    RunFrames(1);
  }

  struct Outcome {
    bool met = false;
    bool judged = false;
    bool timedOut = false;
    Result result = Result::Strike;
    glm::vec3 at{0.0f};  // where the ball was judged
  };

  // Pitches one ball at the bat turned to `angle`, with `power` as the player's power and no energy, and
  // follows it to its verdict.
  Outcome Swing(float angle, float power) {
    Outcome outcome;
    Run().SetActiveBall(3);
    Run().SetPower(power);
    Run().SetEnergyInGame(0.0f);
    SetBatAngle(angle);
    Ball& ball = MakeBall({0.0f, 1.0f, -12.0f});
    ball.PowerUpPosition.clear();
    for (const auto& zone : POWER_ZONES) ball.PowerUpPosition.push_back(zone.centre);
    ball.debugPoint.clear();  // the path markers would pile up over a sweep
    const Ref<Ball> alive(&ball);
    Log::Capture log;
    for (int i = 0; i < 120 && alive && (ball.state == Ball::State::Stand || ball.state == Ball::State::Shoot); ++i)
      RunFrames(1);
    outcome.met = alive && ball.state == Ball::State::Hit;
    const int bound = static_cast<int>(VERDICT_BOUND_SECONDS * FRAMES_PER_SECOND);
    for (int i = 0; i < bound && outcome.met && alive && ball.state == Ball::State::Hit; ++i) RunFrames(1);
    if (alive) {
      outcome.judged = ball.state == Ball::State::Finished || ball.state == Ball::State::Remove;
      outcome.at = ball.GetTransform().Position();
    } else {
      outcome.judged = true;  // a strike destroys the ball at once
    }
    outcome.result = game->GetResultType();
    outcome.timedOut = log.Contains("came to rest") || log.Contains("still unjudged");
    if (alive) _engine.Destroy(ball.GetObject());
    _engine.ForEachObject([&](Object& object) {
      if (object.Name() == "Flag" && !object.IsMarked()) _engine.Destroy(object);
    });
    RunFrames(1);
    return outcome;
  }

  Resources _gameResources;  // the game's content, generated stadiums included
  SceneLoader _gameLoader{_gameResources};
};

TEST_F(StadiumClosureTest, EveryMetBallIsJudgedInEveryStadium) {
  // Every ten degrees, and the bat-angle table's boundaries between them.
  std::vector<float> angles;
  for (float a = 125.0f; a <= 235.0f; a += 10.0f) angles.push_back(a);
  for (float a : {130.0f, 170.0f, 180.0f, 230.0f}) angles.push_back(a);
  ASSERT_NE(enclosure, nullptr);

  for (int index = 0; index < testing_support::STADIUM_COUNT; ++index) {
    SCOPED_TRACE(testing_support::StadiumPath(index));
    PlaceStadium(index);
    Tally tally;
    for (float angle : angles) {
      for (int power = 0; power <= 20; power += 2) {
        SCOPED_TRACE(testing::Message() << "angle " << angle << ", power " << power);
        const Outcome o = Swing(angle, static_cast<float>(power));
        ASSERT_TRUE(o.met);
        ASSERT_TRUE(o.judged) << "no verdict after " << VERDICT_BOUND_SECONDS << " s at " << o.at.x << ", " << o.at.y
                              << ", " << o.at.z;
        ++tally.balls;
        tally.timeOuts += o.timedOut ? 1 : 0;
        switch (o.result) {
          case Result::HomeRun: ++tally.homeRuns; break;
          case Result::Normal: ++tally.hits; break;
          case Result::Foul: ++tally.fouls; break;
          case Result::Strike: ++tally.strikes; break;
        }
        // Wide of the table (a badly timed swing) the ball flies far into foul territory; from 145 to 215 it
        // is aimed between the lines.
        if (angle < 130.0f || angle > 230.0f) {
          EXPECT_EQ(o.result, Result::Foul);
        } else if (angle >= 145.0f && angle <= 215.0f) {
          EXPECT_NE(o.result, Result::Foul);
        }
        const bool centred = angle > 170.0f && angle < 190.0f;
        if (centred && power == 0) {
          EXPECT_EQ(o.result, Result::Normal);
          EXPECT_LT(glm::length(o.at), 90.0f) << "with no power a centred hit lands well inside the wall";
        }
        if (centred && power >= 16) {
          EXPECT_EQ(o.result, Result::HomeRun);
        }
      }
    }
    const double rate = static_cast<double>(tally.timeOuts) / static_cast<double>(tally.balls);
    char line[200];
    std::snprintf(line, sizeof line,
                  "stadium %d: %d balls, %d home runs, %d hits, %d fouls, %d strikes, %d time-outs (%.1f %%)", index,
                  tally.balls, tally.homeRuns, tally.hits, tally.fouls, tally.strikes, tally.timeOuts, rate * 100.0);
    std::printf("%s\n", line);
    RecordProperty("stadium_" + std::to_string(index), line);
    EXPECT_LT(rate, TIMEOUT_RATE_CAP) << line;
  }
}

}  // namespace
}  // namespace slugger
