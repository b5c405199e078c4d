// The game in a real window, drawn by the GL backend (under Xvfb, Mesa's software rasteriser): the frame
// of a home run over the city with the stands full, in a game begun from the title's Play with the
// privacy dialog answered, as the median and 95th percentile of the 16.7 ms budget (in wall time, and in
// the CPU time of all the process's threads), and the start-up to the first drawn frame against a bare
// SDL2 window opened in the same run. Without a display both are skipped with a note: run them as
// `xvfb-run -a -s "-screen 0 1280x1024x24" build/bench/slugger_bench --benchmark_filter=Windowed`.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include "platform/render/gl/gl_api.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <vector>

#include "app/game.h"
#include "app/window_host.h"
#include "core/user_data.h"
#include "field/auto_player.h"
#include "field/ball.h"
#include "frame_budget.h"
#include "game/game_manager.h"
#include "player_start.h"
#include "platform/log/log.h"
#include "platform/scene/engine.h"

namespace slugger {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int WIDTH = 540;
constexpr int HEIGHT = 960;
constexpr int GAME_FRAME_LIMIT = 60 * 120;
// Frames the title may take before its Play can be pressed.
constexpr int STEP_FRAME_LIMIT = 60 * 30;

double Seconds(Clock::time_point since) { return std::chrono::duration<double>(Clock::now() - since).count(); }

// CPU seconds spent so far by all of the process's threads, the software rasteriser's among them: what a
// frame costs in work, which other processes on a shared machine stretch less than its wall time.
double ProcessCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double Percentile(std::vector<double> values, double fraction) {
  if (values.empty()) return 0.0;
  std::sort(values.begin(), values.end());
  const auto index = static_cast<size_t>(fraction * static_cast<double>(values.size() - 1) + 0.5);
  return values[std::min(index, values.size() - 1)];
}

Game::Settings WindowSettings(WindowHost& window) {
  Game::Settings settings;
  settings.language = "en";
  settings.seed = 5;
  settings.nativeMode = StandInNativeMode::Auto;
  window.DrawableSize(settings.screenWidth, settings.screenHeight);
  return settings;
}

// A window and the game in it, as `slugger --script` opens them: frames of 1/60 s drawn without vsync.
struct WindowedGame {
  std::unique_ptr<WindowHost> window;
  std::unique_ptr<Game> game;

  bool Open(benchmark::State& state) {
    std::string error;
    window = WindowHost::Open(WIDTH, HEIGHT, false, /*scripted=*/true, error);
    if (window == nullptr) {
      state.SkipWithError(("no window: " + error + " (run under xvfb-run)").c_str());
      return false;
    }
    game = std::make_unique<Game>(WindowSettings(*window));
    window->Attach(*game);
    if (!game->Start()) {
      state.SkipWithError("the scene \"Game\" did not load");
      return false;
    }
    return true;
  }
  // The game goes before the window: its objects may hold what the window's context made.
  ~WindowedGame() {
    game.reset();
    window.reset();
  }
};

void BM_WindowedHomeRunFrame(benchmark::State& state) {
  Log::SetEcho(false);
  WindowedGame windowed;
  if (!windowed.Open(state)) return;
  Game& game = *windowed.game;
  windowed.window->RunFrame();
  if (!bench::AcceptConsent(game.GetEngine())) {
    state.SkipWithError("the privacy dialog of the first start was not there to answer");
    return;
  }
  UserData::SetPowerLevel(30);
  AutoPlayer::Ensure(game.GetEngine()).timing = 0.0f;
  std::vector<double> overCity;
  std::vector<double> overCityCpu;
  std::vector<double> batting;
  for (auto _ : state) {
    Engine& engine = game.GetEngine();
    engine.LoadScene(engine.ActiveScene().Name());
    engine.ApplyPendingSceneLoad();
    if (!bench::PressPlay(engine, [&windowed] { windowed.window->RunFrame(); }, STEP_FRAME_LIMIT)) {
      state.SkipWithError("the title's Play could not be pressed");
      return;
    }
    GameManager* manager = GameManager::Instance();
    if (manager == nullptr) break;
    for (int frame = 0; frame < GAME_FRAME_LIMIT && manager->State != GameManager::GameState::Ending; ++frame) {
      const Ball* ball = engine.FindComponent<Ball>();
      const bool flying = ball != nullptr && ball->state == Ball::State::Hit;
      const bool overTheCity = flying && ball->GetTransform().Position().z > Ball::LANDING_Z;
      const bool playing = manager->State == GameManager::GameState::Playing;
      const auto start = Clock::now();
      const double cpuStart = ProcessCpuSeconds();
      if (!windowed.window->RunFrame()) break;
      glFinish();
      const double seconds = Seconds(start);
      if (overTheCity) {
        overCity.push_back(seconds);
        overCityCpu.push_back(ProcessCpuSeconds() - cpuStart);
      }
      if (playing && !flying) batting.push_back(seconds);
    }
  }
  if (overCity.empty()) {
    state.SkipWithError("no ball flew over the city");
    return;
  }
  state.counters["home_run_median_ratio"] = Percentile(overCity, 0.5) / bench::FRAME_BUDGET_SECONDS;
  state.counters["home_run_p95_ratio"] = Percentile(overCity, 0.95) / bench::FRAME_BUDGET_SECONDS;
  state.counters["home_run_cpu_median_ratio"] = Percentile(overCityCpu, 0.5) / bench::FRAME_BUDGET_SECONDS;
  state.counters["home_run_cpu_p95_ratio"] = Percentile(overCityCpu, 0.95) / bench::FRAME_BUDGET_SECONDS;
  state.counters["batting_median_ratio"] = Percentile(batting, 0.5) / bench::FRAME_BUDGET_SECONDS;
  state.counters["frames_over_city"] = static_cast<double>(overCity.size());
  Log::SetEcho(true);
}
BENCHMARK(BM_WindowedHomeRunFrame)->Unit(benchmark::kMillisecond)->Iterations(2);

// A bare SDL2 window with a GL context, cleared and shown once: the floor of any start-up.
double BareWindowSeconds() {
  const auto start = Clock::now();
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return -1.0;
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, WIDTH, HEIGHT,
                                        SDL_WINDOW_OPENGL);
  SDL_GLContext context = window != nullptr ? SDL_GL_CreateContext(window) : nullptr;
  double seconds = -1.0;
  if (context != nullptr) {
    glClearColor(0.3f, 0.7f, 1.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    SDL_GL_SwapWindow(window);
    glFinish();
    seconds = Seconds(start);
    SDL_GL_DeleteContext(context);
  }
  if (window != nullptr) SDL_DestroyWindow(window);
  SDL_Quit();
  return seconds;
}

void BM_WindowedStartUpToFirstFrame(benchmark::State& state) {
  Log::SetEcho(false);
  // Once unmeasured, so both measured starts find the system's libraries loaded alike.
  if (BareWindowSeconds() < 0.0) {
    state.SkipWithError("no window (run under xvfb-run)");
    return;
  }
  double bare = 0.0;
  double game = 0.0;
  for (auto _ : state) {
    bare += BareWindowSeconds();
    const auto start = Clock::now();
    WindowedGame windowed;
    if (!windowed.Open(state)) return;
    windowed.window->RunFrame();
    glFinish();
    game += Seconds(start);
  }
  const double iterations = static_cast<double>(state.iterations());
  state.counters["bare_window_ms"] = bare / iterations * 1000.0;
  state.counters["game_first_frame_ms"] = game / iterations * 1000.0;
  state.counters["ratio_to_bare_window"] = bare > 0.0 ? game / bare : 0.0;
  Log::SetEcho(true);
}
BENCHMARK(BM_WindowedStartUpToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace slugger
