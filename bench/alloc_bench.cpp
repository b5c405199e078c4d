// Heap allocations in steady play: bot games in the real scene, headless, with the city streamed under
// raised-power home runs, and what their steady frames (a ball pitched or in flight, see
// support/steady_play.h) allocate through operator new, per frame. SLUGGER_ALLOC_TRACE=1 prints the stack
// of every such allocation to standard error. Also the heap bytes still held after each of 100 games,
// which shows a leak or a pile-up as growth per game without the noise of resident pages.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "app/game.h"
#include "core/user_data.h"
#include "platform/log/log.h"
#include "support/counting_new.h"
#include "support/steady_play.h"

namespace slugger {
namespace {

using testing::SteadyFrames;

// Starts the game with its log kept off the report.
bool StartQuietly(benchmark::State& state, Game& game) {
  Log::SetEcho(false);
  if (game.Start()) return true;
  state.SkipWithError("the scene \"Game\" did not load; run the game to see the content error");
  return false;
}

void BM_SteadyPlayAllocationsPerFrame(benchmark::State& state) {
  Game game(testing::SteadyPlaySettings());
  if (!StartQuietly(state, game)) return;
  UserData::SetPowerLevel(static_cast<int>(state.range(0)));
  SteadyFrames warmUp;
  testing::PlayBotGame(game, warmUp);  // the first game fills what every later game reuses
  const char* trace = std::getenv("SLUGGER_ALLOC_TRACE");
  if (trace != nullptr && *trace == '1') testing::SetAllocationHook(testing::PrintAllocationBacktrace);
  SteadyFrames steady;
  for (auto _ : state) testing::PlayBotGame(game, steady);
  testing::SetAllocationHook(nullptr);
  const double frames = static_cast<double>(std::max(steady.frames, 1L));
  state.counters["steady_frames"] = static_cast<double>(steady.frames);
  state.counters["allocations_per_frame"] = static_cast<double>(steady.allocations.count) / frames;
  state.counters["bytes_per_frame"] = static_cast<double>(steady.allocations.bytes) / frames;
  Log::SetEcho(true);
}
// Power 1 (the start's) and 30 (every centred hit a home run over the city).
BENCHMARK(BM_SteadyPlayAllocationsPerFrame)->Arg(1)->Arg(30)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_HeapHeldOver100Games(benchmark::State& state) {
  Game game(testing::SteadyPlaySettings());
  if (!StartQuietly(state, game)) return;
  UserData::SetPowerLevel(30);
  double afterFirst = 0.0;
  double afterLast = 0.0;
  for (auto _ : state) {
    SteadyFrames ignored;
    testing::PlayBotGame(game, ignored);
    afterFirst = static_cast<double>(testing::LiveHeapBytes());
    for (int i = 1; i < 100; ++i) testing::PlayBotGame(game, ignored);
    afterLast = static_cast<double>(testing::LiveHeapBytes());
  }
  state.counters["heap_kb_after_first"] = afterFirst / 1024.0;
  state.counters["heap_kb_after_last"] = afterLast / 1024.0;
  state.counters["heap_growth_bytes_per_game"] = (afterLast - afterFirst) / 99.0;
  state.counters["heap_growth_ratio"] = afterFirst > 0.0 ? afterLast / afterFirst : 0.0;
  Log::SetEcho(true);
}
BENCHMARK(BM_HeapHeldOver100Games)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace slugger
