// Whole games played by the bot, headless, in the real scene: how much faster than real time they run,
// what the heaviest frames cost (a home run over the streamed city with the stands full) as a share of
// the 16.7 ms frame, whether the city creates objects during a flight, and whether resident memory
// stays level over 100 games.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>

#include "app/game.h"
#include "core/user_data.h"
#include "field/auto_player.h"
#include "field/ball.h"
#include "frame_budget.h"
#include "game/game_manager.h"
#include "platform/log/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"

namespace slugger {
namespace {

using Clock = std::chrono::steady_clock;

// Frames of a game's end, after which nothing moves on without the results screen.
constexpr int GAME_FRAME_LIMIT = 60 * 120;

Game::Settings BenchSettings() {
  Game::Settings settings;  // no data directory: the store stays in memory and nothing touches the disk
  settings.language = "en";
  settings.seed = 5;
  return settings;
}

double ResidentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0;
  long resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Reloads the scene (as the results do) and plays one game with the bot; returns its frames.
int PlayOneGame(Game& game) {
  Engine& engine = game.GetEngine();
  engine.LoadScene(engine.ActiveScene().Name());
  engine.ApplyPendingSceneLoad();
  game.Frame();
  GameManager* manager = GameManager::Instance();
  if (manager == nullptr) return 0;
  manager->GameStart();
  manager->PrepareStart();
  int frames = 1;
  while (frames < GAME_FRAME_LIMIT && manager->State != GameManager::GameState::Ending) {
    game.Frame();
    ++frames;
  }
  return frames;
}

bool StartGame(benchmark::State& state, Game& game) {
  Log::SetEcho(false);
  if (!game.Start()) {
    state.SkipWithError("the scene \"Game\" did not load; run the game to see the content error");
    return false;
  }
  AutoPlayer::Ensure(game.GetEngine()).timing = 0.0f;
  return true;
}

void BM_BotGamesRealTimeRatio(benchmark::State& state) {
  Game game(BenchSettings());
  if (!StartGame(state, game)) return;
  long frames = 0;
  const auto start = Clock::now();
  for (auto _ : state) frames += PlayOneGame(game);
  const double wall = std::chrono::duration<double>(Clock::now() - start).count();
  state.counters["game_time_over_wall_time"] = wall > 0.0 ? static_cast<double>(frames) / 60.0 / wall : 0.0;
  state.counters["frames_per_game"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
  Log::SetEcho(true);
}
BENCHMARK(BM_BotGamesRealTimeRatio)->Unit(benchmark::kMillisecond)->Iterations(10);

// The frames of home-run flights over the city (the ball in free flight beyond z = 126.61), with power
// raised so every centred hit clears the wall.
void BM_HomeRunOverTheCityFrame(benchmark::State& state) {
  Game game(BenchSettings());
  if (!StartGame(state, game)) return;
  UserData::SetPowerLevel(30);
  double worst = 0.0;
  double total = 0.0;
  long measured = 0;
  long createdDuringFlights = 0;
  for (auto _ : state) {
    Engine& engine = game.GetEngine();
    engine.LoadScene(engine.ActiveScene().Name());
    engine.ApplyPendingSceneLoad();
    game.Frame();
    GameManager* manager = GameManager::Instance();
    if (manager == nullptr) break;
    manager->GameStart();
    manager->PrepareStart();
    int obstaclesAtTakeOff = -1;
    for (int frame = 0; frame < GAME_FRAME_LIMIT && manager->State != GameManager::GameState::Ending; ++frame) {
      const Ball* ball = engine.FindComponent<Ball>();
      const bool overCity =
          ball != nullptr && ball->state == Ball::State::Hit && ball->GetTransform().Position().z > Ball::LANDING_Z;
      int obstacles = 0;
      if (overCity || obstaclesAtTakeOff >= 0) {
        engine.ForEachObject([&obstacles](Object& object) { obstacles += object.Tag() == "Obstacle" ? 1 : 0; });
      }
      if (overCity && obstaclesAtTakeOff < 0) obstaclesAtTakeOff = obstacles;
      if (!overCity && obstaclesAtTakeOff >= 0) {
        createdDuringFlights += std::max(0, obstacles - obstaclesAtTakeOff);
        obstaclesAtTakeOff = -1;
      }
      const auto start = Clock::now();
      game.Frame();
      const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
      if (overCity) {
        worst = std::max(worst, seconds);
        total += seconds;
        ++measured;
      }
    }
  }
  if (measured == 0) {
    state.SkipWithError("no ball flew over the city");
    return;
  }
  state.counters["frame_budget_ratio_mean"] = total / static_cast<double>(measured) / bench::FRAME_BUDGET_SECONDS;
  state.counters["frame_budget_ratio_worst"] = worst / bench::FRAME_BUDGET_SECONDS;
  state.counters["frames_over_city"] = static_cast<double>(measured);
  state.counters["city_blocks_created_in_flight"] = static_cast<double>(createdDuringFlights);
  Log::SetEcho(true);
}
BENCHMARK(BM_HomeRunOverTheCityFrame)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ResidentMemoryOver100Games(benchmark::State& state) {
  Game game(BenchSettings());
  if (!StartGame(state, game)) return;
  double afterFirst = 0.0;
  double afterLast = 0.0;
  for (auto _ : state) {
    PlayOneGame(game);
    afterFirst = ResidentMegabytes();
    for (int i = 1; i < 100; ++i) PlayOneGame(game);
    afterLast = ResidentMegabytes();
  }
  state.counters["resident_mb_after_first"] = afterFirst;
  state.counters["resident_mb_after_100"] = afterLast;
  state.counters["resident_growth_ratio"] = afterFirst > 0.0 ? afterLast / afterFirst : 0.0;
  Log::SetEcho(true);
}
BENCHMARK(BM_ResidentMemoryOver100Games)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace slugger
