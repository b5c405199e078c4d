// Whole games played by the bot, headless, in the real scene, each a round from the title's Play through
// the results, the coins, the advert and the reload: how much faster than real time they run (in one
// process, and one game per process), what the heaviest frames cost (a home run over the streamed city
// with the stands full) as a share of the 16.7 ms frame, whether the city creates objects during a
// flight, and whether resident memory stays level over 100 games once the first games have filled what
// the run keeps.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>

#include "app/game.h"
#include "app/slugger_process.h"
#include "core/user_data.h"
#include "field/auto_player.h"
#include "field/ball.h"
#include "frame_budget.h"
#include "game/game_manager.h"
#include "platform/event/event.h"
#include "platform/log/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "screens/title_manager.h"
#include "support/scratch_dir.h"

namespace slugger {
namespace {

using Clock = std::chrono::steady_clock;

// Frames of a game's end, after which nothing moves on without the results screen.
constexpr int GAME_FRAME_LIMIT = 60 * 120;
// Frames a round waits at most for the next step (Play tappable, the results' claim, the reload).
constexpr int STEP_FRAME_LIMIT = 60 * 30;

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

// Taps the button at `path` as a player would; false when it is absent or cannot be tapped yet.
bool ClickIfTappable(Engine& engine, std::string_view path) {
  Object* object = engine.Find(path);
  Button* button = object != nullptr && object->ActiveInHierarchy() ? object->GetComponent<Button>() : nullptr;
  if (button == nullptr || !button->UntappableReason().empty()) return false;
  button->Click();
  return true;
}

// One round as a player has it, every frame run through `frame`: the title's Play, the bot's five pitches
// to the game's end (declining the drink offer of every fifth game), the results' plain claim of the coins, the advert after the game (which the native
// stand-in closes by itself) and the reload to the title. Returns the frames run; 0 when a step never came.
template <class RunFrame>
int PlayRound(Game& game, RunFrame&& frame) {
  Engine& engine = game.GetEngine();
  int frames = 0;
  auto runUntil = [&](int limit, auto&& done) {
    for (int waited = 0; !done(); ++waited) {
      if (waited >= limit) return false;
      frame();
      ++frames;
    }
    return true;
  };
  if (!runUntil(STEP_FRAME_LIMIT, [&] { return TitleManager::PressPlay(engine).empty(); })) return 0;
  // Every fifth game waits for the player's answer to the power-up drink offer: the bot declines it.
  const auto ended = [&engine] {
    const GameManager* manager = GameManager::Instance();
    if (manager == nullptr) return false;
    if (manager->State == GameManager::GameState::Ending) return true;
    ClickIfTappable(engine, "UI/PowerUp/Panel/ButtonLater");
    return false;
  };
  if (!runUntil(GAME_FRAME_LIMIT, ended)) return 0;
  if (!runUntil(STEP_FRAME_LIMIT, [&] { return ClickIfTappable(engine, "UI/Results/Panel/ButtonGetCoin"); })) return 0;
  bool reloaded = false;
  const ScopedSubscription loads = engine.SceneLoaded().Listen([&reloaded](int) { reloaded = true; });
  if (!runUntil(STEP_FRAME_LIMIT, [&] { return reloaded; })) return 0;
  // The reload's frame, as the script driver's reload runs it: the title has had its first frame.
  frame();
  return frames + 1;
}

int PlayRound(Game& game) {
  return PlayRound(game, [&game] { game.Frame(); });
}

// A fresh player in the bench's store: the privacy dialog answered, and neither the level-up chain nor a
// special character's unlock between the game and its results, so every round is the same five steps.
bool StartGame(benchmark::State& state, Game& game) {
  Log::SetEcho(false);
  if (!game.Start()) {
    state.SkipWithError("the scene \"Game\" did not load; run the game to see the content error");
    return false;
  }
  Engine& engine = game.GetEngine();
  game.Frame();
  if (!ClickIfTappable(engine, "UI/Consent/Frame/Popup0/ButtonAccept")) {
    state.SkipWithError("the privacy dialog of the first start was not there to answer");
    return false;
  }
  UserData::SetIsUnlockedAllSpecial(1);
  game.Store().SetFloat("Lvl_B", 1000000.0f);
  engine.LoadScene(engine.ActiveScene().Name());
  engine.ApplyPendingSceneLoad();
  game.Frame();
  AutoPlayer::Ensure(engine).timing = 0.0f;
  return true;
}

void BM_BotGamesRealTimeRatio(benchmark::State& state) {
  Game game(BenchSettings());
  if (!StartGame(state, game)) return;
  long frames = 0;
  // The heaviest frames of a round: the one that reloads the scene, and of the others the one that
  // places the city's pool.
  double reloadSeconds = 0.0;
  double worstOther = 0.0;
  const auto frame = [&game, &reloadSeconds, &worstOther] {
    const Scene* before = &game.GetEngine().ActiveScene();
    const auto start = Clock::now();
    game.Frame();
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    if (&game.GetEngine().ActiveScene() != before) {
      reloadSeconds += seconds;
    } else {
      worstOther = std::max(worstOther, seconds);
    }
  };
  const auto start = Clock::now();
  for (auto _ : state) {
    const int played = PlayRound(game, frame);
    if (played == 0) {
      state.SkipWithError("a round did not reach the title again");
      return;
    }
    frames += played;
  }
  const double wall = std::chrono::duration<double>(Clock::now() - start).count();
  state.counters["game_time_over_wall_time"] = wall > 0.0 ? static_cast<double>(frames) / 60.0 / wall : 0.0;
  state.counters["frames_per_round"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
  state.counters["reload_frame_budget_ratio_mean"] =
      reloadSeconds / static_cast<double>(state.iterations()) / bench::FRAME_BUDGET_SECONDS;
  state.counters["other_frame_budget_ratio_worst"] = worstOther / bench::FRAME_BUDGET_SECONDS;
  Log::SetEcho(true);
}
BENCHMARK(BM_BotGamesRealTimeRatio)->Unit(benchmark::kMillisecond)->Iterations(20);

// One game per process, as a player's run of `slugger --headless` without a script has it: the
// program starts in a fresh data folder, the bot presses the title's Play and plays to the game's end,
// and the program quits and saves. The wall time is the whole process's, exec to exit; the game time is
// what the program says it ran.
void BM_BotGameOneProcessRealTimeRatio(benchmark::State& state) {
  double gameSeconds = 0.0;
  double wallSeconds = 0.0;
  for (auto _ : state) {
    const testing_support::ScratchDir dir;
    const auto start = Clock::now();
    app_testing::SluggerProcess process({"--headless", "--seed", "5", "--data-dir", dir.Path().string()},
                                        dir / "stderr.txt");
    const std::string said = process.ReadLine();
    const int status = process.Wait();
    wallSeconds += std::chrono::duration<double>(Clock::now() - start).count();
    // "slugger: ran N headless frames (S s of game time) ..."
    const size_t open = said.find('(');
    if (status != 0 || open == std::string::npos) {
      state.SkipWithError(("the headless run failed: " + said).c_str());
      return;
    }
    gameSeconds += std::strtod(said.c_str() + open + 1, nullptr);
  }
  state.counters["game_time_over_wall_time"] = wallSeconds > 0.0 ? gameSeconds / wallSeconds : 0.0;
  state.counters["game_seconds_per_process"] = gameSeconds / static_cast<double>(state.iterations());
}
BENCHMARK(BM_BotGameOneProcessRealTimeRatio)->Unit(benchmark::kMillisecond)->Iterations(10);

// The frames of home-run flights over the city (the ball in free flight beyond z = 126.61), with power
// raised so every centred hit clears the wall.
void BM_HomeRunOverTheCityFrame(benchmark::State& state) {
  Game game(BenchSettings());
  if (!StartGame(state, game)) return;
  UserData::SetPowerLevel(30);
  Engine& engine = game.GetEngine();
  double worst = 0.0;
  double total = 0.0;
  long measured = 0;
  long createdDuringFlights = 0;
  int obstaclesAtTakeOff = -1;
  const auto frame = [&] {
    const GameManager* manager = GameManager::Instance();
    const Ball* ball = manager != nullptr && manager->State == GameManager::GameState::Playing
                           ? engine.FindComponent<Ball>()
                           : nullptr;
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
  };
  for (auto _ : state) {
    if (PlayRound(game, frame) == 0) break;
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

// Games played before the level is taken. The first games fill what the run keeps on purpose: the city
// blocks kept across games (up to two pools' worth, all there after about a dozen games here), and an open
// font per face and pixel size that a label was ever measured at, with the shaping tables its first text
// loads; a shrinking label's search still adds a size now and then when a new text comes. Both are
// bounded, as is the native call record (its latest MAX_RECORDED_CALLS), so the level creeps up ever more
// slowly instead of climbing by a fixed amount a game.
constexpr int RESIDENT_WARM_UP_GAMES = 20;

void BM_ResidentMemoryOver100Games(benchmark::State& state) {
  Game game(BenchSettings());
  if (!StartGame(state, game)) return;
  double afterFirst = 0.0;
  double afterWarmUp = 0.0;
  double afterLast = 0.0;
  for (auto _ : state) {
    PlayRound(game);
    afterFirst = ResidentMegabytes();
    for (int i = 1; i < RESIDENT_WARM_UP_GAMES; ++i) PlayRound(game);
    afterWarmUp = ResidentMegabytes();
    for (int i = 0; i < 100; ++i) PlayRound(game);
    afterLast = ResidentMegabytes();
  }
  state.counters["resident_mb_after_first"] = afterFirst;
  state.counters["resident_mb_after_warm_up"] = afterWarmUp;
  state.counters["resident_mb_after_100_more"] = afterLast;
  state.counters["resident_growth_ratio"] = afterWarmUp > 0.0 ? afterLast / afterWarmUp : 0.0;
  Log::SetEcho(true);
}
BENCHMARK(BM_ResidentMemoryOver100Games)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace slugger
