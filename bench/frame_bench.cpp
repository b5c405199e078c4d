// The cost of an empty frame: the engine's fixed overhead per frame, as a share of the 16.7 ms budget.
#include <benchmark/benchmark.h>

#include "platform/scene/engine.h"

namespace slugger {
namespace {

constexpr double FRAME_BUDGET_SECONDS = 1.0 / 60.0;

class Idle : public Component {
 public:
  void Update() override { benchmark::DoNotOptimize(++_ticks); }

 private:
  int _ticks = 0;
};

void BM_EmptyFrame(benchmark::State& state) {
  Engine engine;
  for (int i = 0; i < state.range(0); ++i) engine.CreateObject("Object").AddComponent<Idle>();
  for (auto _ : state) engine.Frame(FRAME_BUDGET_SECONDS);
  // Elapsed time per frame divided by the budget: 0.01 means the engine takes 1 % of a frame.
  state.counters["frame_budget_ratio"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * FRAME_BUDGET_SECONDS,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_EmptyFrame)->Arg(0)->Arg(1000);

}  // namespace
}  // namespace slugger
