// Headless throughput: frames per second of the whole game loop with the real scene loaded, as a
// share of the 16.7 ms frame budget (frame_budget_ratio 0.01 means a frame takes 1 % of its budget).
#include <benchmark/benchmark.h>

#include "app/game.h"
#include "platform/log/log.h"

namespace slugger {
namespace {

void BM_HeadlessGameFrame(benchmark::State& state) {
  // The game logs as it runs; the report should show the numbers only.
  Log::SetEcho(false);
  Game::Settings settings;  // no data directory: the store stays in memory and nothing touches the disk
  settings.language = "en";
  Game game(settings);
  if (!game.Start()) {
    state.SkipWithError("the scene \"Game\" did not load; run the game to see the content error");
    return;
  }
  for (auto _ : state) game.Frame();
  const auto frames = static_cast<double>(state.iterations());
  state.counters["frames_per_second"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
  state.counters["frame_budget_ratio"] =
      benchmark::Counter(frames * Game::FRAME_SECONDS, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  Log::SetEcho(true);
}
BENCHMARK(BM_HeadlessGameFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace slugger
