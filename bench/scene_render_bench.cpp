// The GL backend's frame over the real game, offscreen at 540x960 under Mesa's software rasteriser: the
// batting view and a home run over the city with the stands full (power raised, the bot batting in a game
// begun from the title's Play with the privacy dialog answered), each frame's FrameRenderer::Draw timed
// to glFinish, as the median and 95th percentile of the 16.7 ms budget, with what the frame drew
// (renderers, draw calls, triangles). Needs no display.
#include <benchmark/benchmark.h>

#include "platform/render/gl/gl_api.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "app/game.h"
#include "core/user_data.h"
#include "field/auto_player.h"
#include "field/ball.h"
#include "frame_budget.h"
#include "game/game_manager.h"
#include "player_start.h"
#include "platform/log/log.h"
#include "platform/render/gl/frame_renderer.h"
#include "platform/render/gl/offscreen_context.h"
#include "platform/render/render_world.h"
#include "platform/scene/engine.h"
#include "platform/ui/font_library.h"

namespace slugger {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int WIDTH = 540;
constexpr int HEIGHT = 960;
// A home run's flight lasts a few seconds: the first game's flights are enough to measure.
constexpr int GAME_FRAME_LIMIT = 60 * 60;
// Frames the title may take before its Play can be pressed.
constexpr int STEP_FRAME_LIMIT = 60 * 30;

double Percentile(std::vector<double> values, double fraction) {
  if (values.empty()) return 0.0;
  std::sort(values.begin(), values.end());
  const auto index = static_cast<size_t>(fraction * static_cast<double>(values.size() - 1) + 0.5);
  return values[std::min(index, values.size() - 1)];
}

struct Sample {
  double seconds = 0.0;
  FrameStats stats;
  size_t listed = 0;  // mesh renderers active in the world
};

void Report(benchmark::State& state, const std::string& name, const std::vector<Sample>& samples) {
  std::vector<double> seconds;
  seconds.reserve(samples.size());
  for (const Sample& sample : samples) seconds.push_back(sample.seconds);
  state.counters[name + "_median_ratio"] = Percentile(seconds, 0.5) / bench::FRAME_BUDGET_SECONDS;
  state.counters[name + "_p95_ratio"] = Percentile(seconds, 0.95) / bench::FRAME_BUDGET_SECONDS;
  if (samples.empty()) return;
  // What the middle frame drew.
  const Sample& middle = samples[samples.size() / 2];
  state.counters[name + "_renderers_listed"] = static_cast<double>(middle.listed);
  state.counters[name + "_renderers_drawn"] = middle.stats.meshesDrawn;
  state.counters[name + "_draw_calls"] = middle.stats.drawCalls;
  state.counters[name + "_triangles"] = static_cast<double>(middle.stats.triangles);
  state.counters[name + "_uploaded_kb"] = static_cast<double>(middle.stats.uploadedBytes) / 1024.0;
}

void BM_SceneRenderHomeRunOverTheCity(benchmark::State& state) {
  Log::SetEcho(false);
  std::string error;
  std::unique_ptr<OffscreenContext> gl = OffscreenContext::Create(WIDTH, HEIGHT, error);
  if (gl == nullptr) {
    state.SkipWithError(("no offscreen GL context: " + error).c_str());
    return;
  }
  Game::Settings settings;
  settings.language = "en";
  settings.seed = 5;
  settings.screenWidth = WIDTH;
  settings.screenHeight = HEIGHT;
  Game game(settings);
  if (!game.Start()) {
    state.SkipWithError("the scene \"Game\" did not load; run the game to see the content error");
    return;
  }
  std::unique_ptr<FrameRenderer> renderer = FrameRenderer::Create(game.GetResources(), FontLibrary::Instance(), error);
  if (renderer == nullptr) {
    state.SkipWithError(("no frame renderer: " + error).c_str());
    return;
  }
  game.Frame();
  if (!bench::AcceptConsent(game.GetEngine())) {
    state.SkipWithError("the privacy dialog of the first start was not there to answer");
    return;
  }
  UserData::SetPowerLevel(30);
  AutoPlayer::Ensure(game.GetEngine()).timing = 0.0f;
  std::vector<Sample> overCity;
  std::vector<Sample> batting;
  for (auto _ : state) {
    Engine& engine = game.GetEngine();
    engine.LoadScene(engine.ActiveScene().Name());
    engine.ApplyPendingSceneLoad();
    if (!bench::PressPlay(engine, [&game] { game.Frame(); }, STEP_FRAME_LIMIT)) {
      state.SkipWithError("the title's Play could not be pressed");
      return;
    }
    GameManager* manager = GameManager::Instance();
    if (manager == nullptr) break;
    for (int frame = 0; frame < GAME_FRAME_LIMIT && manager->State != GameManager::GameState::Ending; ++frame) {
      game.Frame();
      const Ball* ball = engine.FindComponent<Ball>();
      const bool flying = ball != nullptr && ball->state == Ball::State::Hit;
      const bool overTheCity = flying && ball->GetTransform().Position().z > Ball::LANDING_Z;
      // Only the frames measured are drawn, so the run stays short.
      if (!overTheCity && (flying || frame % 8 != 0)) continue;
      const auto start = Clock::now();
      renderer->Draw(engine, {WIDTH, HEIGHT});
      glFinish();
      const RenderWorld* world = engine.GetSystem<RenderWorld>();
      const Sample sample{std::chrono::duration<double>(Clock::now() - start).count(), renderer->Stats(),
                          world != nullptr ? world->MeshRenderers().size() : 0};
      (overTheCity ? overCity : batting).push_back(sample);
    }
  }
  if (overCity.empty()) {
    state.SkipWithError("no ball flew over the city");
    return;
  }
  Report(state, "home_run", overCity);
  Report(state, "batting", batting);
  state.counters["frames_over_city"] = static_cast<double>(overCity.size());
  Log::SetEcho(true);
}
BENCHMARK(BM_SceneRenderHomeRunOverTheCity)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace slugger
