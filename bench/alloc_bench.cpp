// Heap allocations in steady play: bot games in the real scene, headless, with the city streamed under
// raised-power home runs, and what their steady frames (a ball pitched or in flight, see
// support/steady_play.h) allocate through operator new, per frame. SLUGGER_ALLOC_TRACE=1 prints the stack
// of every such allocation to standard error, each frame's stacks followed by whether that frame was
// counted. Also the heap bytes still held after each of 100 games, which shows a leak or a pile-up as
// growth per game without the noise of resident pages. And what the GL backend's drawing of those frames
// allocates, offscreen.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "app/game.h"
#include "core/user_data.h"
#include "platform/log/log.h"
#include "platform/render/gl/frame_renderer.h"
#include "platform/render/gl/offscreen_context.h"
#include "platform/ui/font_library.h"
#include "support/counting_new.h"
#include "support/steady_play.h"

namespace slugger {
namespace {

using testing::AllocationCount;
using testing::SteadyFrames;

constexpr int DRAW_WIDTH = 540;
constexpr int DRAW_HEIGHT = 960;

bool TraceRequested() {
  const char* trace = std::getenv("SLUGGER_ALLOC_TRACE");
  return trace != nullptr && *trace == '1';
}

// Stacks printed since the last frame ended.
int tracedInFrame = 0;

void TraceAllocation(size_t bytes) {
  ++tracedInFrame;
  testing::PrintAllocationBacktrace(bytes);
}

// Ends the stacks a traced frame printed with whether the frame was counted, since a frame that judges a
// ball is known only once it has run.
void MarkTracedFrame(bool steady) {
  if (tracedInFrame == 0) return;
  tracedInFrame = 0;
  std::fprintf(stderr, steady ? "(the stacks above: a steady frame, counted)\n"
                              : "(the stacks above: a frame out of steady play, not counted)\n");
}

void ReportPerFrame(benchmark::State& state, const SteadyFrames& steady) {
  const double frames = static_cast<double>(std::max(steady.frames, 1L));
  state.counters["steady_frames"] = static_cast<double>(steady.frames);
  state.counters["allocations_per_frame"] = static_cast<double>(steady.allocations.count) / frames;
  state.counters["bytes_per_frame"] = static_cast<double>(steady.allocations.bytes) / frames;
}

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
  std::function<void(bool)> markFrames;
  if (TraceRequested()) {
    testing::SetAllocationHook(TraceAllocation);
    markFrames = MarkTracedFrame;
  }
  SteadyFrames steady;
  for (auto _ : state) testing::PlayBotGame(game, steady, markFrames);
  testing::SetAllocationHook(nullptr);
  ReportPerFrame(state, steady);
  Log::SetEcho(true);
}
// Power 1 (the start's) and 30 (every centred hit a home run over the city).
BENCHMARK(BM_SteadyPlayAllocationsPerFrame)->Arg(1)->Arg(30)->Unit(benchmark::kMillisecond)->Iterations(5);

// Every frame drawn by the GL backend, offscreen at 540x960, as a window draws them, and what drawing the
// steady ones allocates: what a window adds to steady play.
void BM_SteadyPlayDrawAllocationsPerFrame(benchmark::State& state) {
  std::string error;
  std::unique_ptr<OffscreenContext> gl = OffscreenContext::Create(DRAW_WIDTH, DRAW_HEIGHT, error);
  if (gl == nullptr) {
    state.SkipWithError(("no offscreen GL context: " + error).c_str());
    return;
  }
  Game::Settings settings = testing::SteadyPlaySettings();
  settings.screenWidth = DRAW_WIDTH;
  settings.screenHeight = DRAW_HEIGHT;
  Game game(settings);
  if (!StartQuietly(state, game)) return;
  std::unique_ptr<FrameRenderer> renderer = FrameRenderer::Create(game.GetResources(), FontLibrary::Instance(), error);
  if (renderer == nullptr) {
    state.SkipWithError(("no frame renderer: " + error).c_str());
    return;
  }
  UserData::SetPowerLevel(30);
  SteadyFrames drawn;
  bool counting = false;
  const std::function<void(bool)> draw = [&](bool steady) {
    AllocationCount counted;
    {
      const testing::CountedSpan span;
      renderer->Draw(game.GetEngine(), {DRAW_WIDTH, DRAW_HEIGHT});
      counted = span.Counted();
    }
    if (!counting || !steady) return;
    ++drawn.frames;
    drawn.allocations.count += counted.count;
    drawn.allocations.bytes += counted.bytes;
  };
  SteadyFrames ignored;
  testing::PlayBotGame(game, ignored, draw);  // the first game's drawing fills what the renderer keeps
  counting = true;
  if (TraceRequested()) testing::SetAllocationHook(testing::PrintAllocationBacktrace);
  for (auto _ : state) testing::PlayBotGame(game, ignored, draw);
  testing::SetAllocationHook(nullptr);
  ReportPerFrame(state, drawn);
  Log::SetEcho(true);
}
BENCHMARK(BM_SteadyPlayDrawAllocationsPerFrame)->Unit(benchmark::kMillisecond)->Iterations(2);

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
