// The hit sweep: whole games in the real play scene, headless, the bot swinging at a range of timings for
// a range of power levels, and every ball followed to its judgement. Each judgement is told apart by the
// row of the ball's classification table that made it (from its log lines, its energy change and where it
// was), so that the table's shares can be printed and checked: no fair result flagged in foul ground, no
// home run that came down on the field, every row reached. Shared by the quick test and the full bench.
#pragma once

#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include "app/game.h"
#include "core/main_manager.h"
#include "core/tag_name.h"
#include "core/user_data.h"
#include "field/auto_player.h"
#include "field/ball.h"
#include "field/value_item.h"
#include "game/game_manager.h"
#include "platform/log/log.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/prefs/prefs.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/ref.h"
#include "platform/scene/transform.h"

namespace slugger::testing_support {

// What the sweep knows of the field: the outfield fence (where the park ends and foul ground with it) and
// the stands behind it, as horizontal radii round the origin.
inline constexpr float SWEEP_FENCE_RADIUS = 100.0f;
inline constexpr float SWEEP_STANDS_START = 101.5f;

enum class SweepRow {
  FoulSolid,       // a "FoulZone" solid
  FoulTrigger,     // a "FoulZone" trigger
  Wall120HomeRun,  // "Wall120", decided home run, far and high
  Wall120Normal,   // "Wall120" otherwise
  PowerZone3,      // untagged, in power zone 0 or 1
  PowerZone2,      // untagged, in power zone 2, 3 or 4
  OutOfStadium,    // untagged, beyond 120
  OnStadium,       // untagged, beyond 102
  NearWall,        // untagged, beyond 89.5
  Field,           // untagged, nearer
  HomeRunLanding,  // a decided home run coming down in the city
  Strike,
};
inline constexpr int SWEEP_ROW_COUNT = 12;

inline const char* SweepRowName(SweepRow row) {
  static constexpr std::array<const char*, SWEEP_ROW_COUNT> names = {
      "FoulZone solid",     "FoulZone trigger",    "Wall120 home run", "Wall120 normal",
      "power zone 0/1",     "power zone 2/3/4",    "OUT OF STADIUM",   "ON STADIUM",
      "NEAR WALL",          "field",               "home-run landing", "strike"};
  return names[static_cast<size_t>(row)];
}

struct SweepBall {
  int powerLevel = 0;
  float timing = 0.0f;
  uint64_t seed = 0;
  SweepRow row = SweepRow::Strike;
  GameManager::ResultType result = GameManager::ResultType::Strike;
  glm::vec3 at{0.0f};  // where it was judged
  int score = 0;
  bool timedOut = false;
};

// Outside the foul lines and still inside the park.
inline bool InFoulGround(const glm::vec3& p) {
  return std::fabs(p.x) > p.z - Ball::PLATE.z && std::hypot(p.x, p.z) < SWEEP_FENCE_RADIUS;
}

// A home run judged where the ball met the field or the fence, short of the stands.
inline bool HomeRunOnTheField(const SweepBall& ball) {
  return ball.result == GameManager::ResultType::HomeRun && std::hypot(ball.at.x, ball.at.z) < SWEEP_STANDS_START;
}

// A foul called by a trigger out beyond the fence, where foul territory has ended.
inline bool FoulBeyondThePark(const SweepBall& ball) {
  return ball.row == SweepRow::FoulTrigger && std::hypot(ball.at.x, ball.at.z) > SWEEP_FENCE_RADIUS + 1.0f;
}

// A fair result whose flag stands in foul ground.
inline bool FlagInFoulGround(const SweepBall& ball) {
  const bool flagged = ball.result == GameManager::ResultType::HomeRun || ball.result == GameManager::ResultType::Normal;
  return flagged && ball.score > 0 && InFoulGround(ball.at);
}

class HitSweep {
 public:
  static constexpr int GAME_FRAME_LIMIT = 60 * 150;

  // A run in memory (nothing touches the disk) with the given seed.
  static Game::Settings Settings(uint64_t seed) {
    Game::Settings settings;
    settings.language = "en";
    settings.seed = seed;
    return settings;
  }

  // One game per call: the scene is reloaded as after the results, the power level set, the bot swung
  // at `timing`; every judged ball is added to `balls`.
  static void PlayGame(Game& game, int powerLevel, float timing, std::vector<SweepBall>& balls) {
    Engine& engine = game.GetEngine();
    engine.LoadScene(engine.ActiveScene().Name());
    engine.ApplyPendingSceneLoad();
    UserData::SetPowerLevel(powerLevel);
    // The energy upgrade adds nothing at level 1, so a classified ball's energy change is its points.
    UserData::SetEnergyLevel(1);
    AutoPlayer::Ensure(engine).timing = timing;
    game.Frame();
    GameManager* manager = GameManager::Instance();
    MainManager* run = MainManager::Instance();
    if (manager == nullptr || run == nullptr) return;
    manager->GameStart();
    manager->PrepareStart();
    Log::Capture log;
    Ref<Ball> followed;
    float energyBefore = 0.0f;
    for (int frame = 0; frame < GAME_FRAME_LIMIT && manager->State != GameManager::GameState::Ending; ++frame) {
      if (!followed) {
        log.Take();
        if (Ball* ball = engine.FindComponent<Ball>(); ball != nullptr && ball->state != Ball::State::Finished &&
                                                       ball->state != Ball::State::Remove) {
          followed = Ref<Ball>(ball);
        }
      }
      if (followed && followed->state != Ball::State::Finished) energyBefore = run->EnergyInGame();
      const bool following = static_cast<bool>(followed);
      game.Frame();
      if (following && !followed) {
        // Only a strike destroys its ball at once.
        SweepBall strike;
        strike.powerLevel = powerLevel;
        strike.timing = timing;
        strike.result = manager->GetResultType();
        balls.push_back(strike);
        continue;
      }
      if (!followed) continue;
      Ball& ball = *followed;
      if (ball.state != Ball::State::Finished && ball.state != Ball::State::Remove) continue;
      SweepBall judged;
      judged.powerLevel = powerLevel;
      judged.timing = timing;
      judged.result = manager->GetResultType();
      judged.at = ball.GetTransform().Position();
      judged.score = manager->ScoreList.empty() ? 0 : manager->ScoreList.back();
      const std::vector<Log::Line> lines = log.Take();
      judged.row = RowOf(engine, ball, judged, lines, run->EnergyInGame() - energyBefore);
      for (const Log::Line& line : lines) {
        judged.timedOut = judged.timedOut || line.text.find("judged as a contact with an untagged object") !=
                                                 std::string::npos;
      }
      balls.push_back(judged);
      followed = Ref<Ball>();
    }
  }

  // No fair result flagged in foul ground, no home run on the field, no foul beyond the fence, every row of
// the table reached.
  static bool Truthful(const std::vector<SweepBall>& balls) {
    std::array<bool, SWEEP_ROW_COUNT> reached{};
    for (const SweepBall& ball : balls) {
      if (FlagInFoulGround(ball) || HomeRunOnTheField(ball) || FoulBeyondThePark(ball)) return false;
      reached[static_cast<size_t>(ball.row)] = true;
    }
    for (bool row : reached) {
      if (!row) return false;
    }
    return true;
  }

  // The share of each row, the checks' counts, as a printable table.
  static std::string Table(const std::vector<SweepBall>& balls) {
    std::array<int, SWEEP_ROW_COUNT> counts{};
    for (const SweepBall& ball : balls) ++counts[static_cast<size_t>(ball.row)];
    std::string table = "row                  balls   share\n";
    char line[256];
    for (int i = 0; i < SWEEP_ROW_COUNT; ++i) {
      const double share = balls.empty() ? 0.0 : 100.0 * counts[static_cast<size_t>(i)] / balls.size();
      std::snprintf(line, sizeof line, "%-20s %6d %6.1f %%\n", SweepRowName(static_cast<SweepRow>(i)),
                    counts[static_cast<size_t>(i)], share);
      table += line;
    }
    int foulFlags = 0, fieldHomeRuns = 0, farFouls = 0, timeOuts = 0;
    for (const SweepBall& ball : balls) {
      foulFlags += FlagInFoulGround(ball) ? 1 : 0;
      farFouls += FoulBeyondThePark(ball) ? 1 : 0;
      fieldHomeRuns += HomeRunOnTheField(ball) ? 1 : 0;
      timeOuts += ball.timedOut ? 1 : 0;
    }
    std::snprintf(line, sizeof line,
                  "%zu balls; flags in foul ground %d; home runs on the field %d; fouls beyond the fence %d; "
                  "time-out judgements %d\n",
                  balls.size(), foulFlags, fieldHomeRuns, farFouls, timeOuts);
    table += line;
    return table;
  }

 private:
  static SweepRow RowOf(Engine& engine, Ball& ball, const SweepBall& judged, const std::vector<Log::Line>& lines,
                        float energyChange) {
    if (ball.state == Ball::State::Remove) return SweepRow::Strike;
    const auto logged = [&](std::string_view text) {
      for (const Log::Line& line : lines) {
        if (line.text == text) return true;
      }
      return false;
    };
    if (judged.result == GameManager::ResultType::Foul) {
      return InFoulTrigger(engine, judged.at) ? SweepRow::FoulTrigger : SweepRow::FoulSolid;
    }
    if (logged("### WALL120!!!")) return logged("### ON STADIUM!!!") ? SweepRow::Wall120HomeRun : SweepRow::Wall120Normal;
    if (logged("### OUT OUT OUT STADIUM!!!")) return SweepRow::OutOfStadium;
    if (logged("### ON STADIUM!!!")) return SweepRow::OnStadium;
    if (logged("### NEAR WALL!!!")) return SweepRow::NearWall;
    if (!logged("### OTHER!!!")) return SweepRow::HomeRunLanding;
    const int points = static_cast<int>(std::lround(energyChange));
    if (points == 3) return SweepRow::PowerZone3;
    if (points == 2) return SweepRow::PowerZone2;
    return SweepRow::Field;
  }

  static bool InFoulTrigger(Engine& engine, const glm::vec3& at) {
    PhysicsWorld* world = engine.GetSystem<PhysicsWorld>();
    if (world == nullptr) return false;
    std::vector<Collider*> found;
    world->OverlapSphere(at, 0.05f, PhysicsWorld::ALL_LAYERS, found);
    for (const Collider* collider : found) {
      if (collider->isTrigger && collider->Tag() == TagName::FOUL_ZONE) return true;
    }
    return false;
  }
};

}  // namespace slugger::testing_support
