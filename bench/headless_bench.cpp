// Headless throughput: frames per second of the whole game loop with the real scene loaded, as a
// share of the 16.7 ms frame budget (frame_budget_ratio 0.01 means a frame takes 1 % of its budget).
#include <benchmark/benchmark.h>

#include <chrono>

#include "app/game.h"
#include "frame_budget.h"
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
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) game.Frame();
  bench::ReportFrameBudget(state, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  state.counters["frames_per_second"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  Log::SetEcho(true);
}
BENCHMARK(BM_HeadlessGameFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace slugger
