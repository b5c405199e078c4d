// The cost of an empty frame: the engine's fixed overhead per frame, as a share of the 16.7 ms budget.
#include <benchmark/benchmark.h>

#include <chrono>

#include "frame_budget.h"
#include "platform/scene/engine.h"

namespace slugger {
namespace {

using bench::FRAME_BUDGET_SECONDS;

class Idle : public Component {
 public:
  void Update() override { benchmark::DoNotOptimize(++_ticks); }

 private:
  int _ticks = 0;
};

void BM_EmptyFrame(benchmark::State& state) {
  Engine engine;
  for (int i = 0; i < state.range(0); ++i) engine.CreateObject("Object").AddComponent<Idle>();
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) engine.Frame(FRAME_BUDGET_SECONDS);
  bench::ReportFrameBudget(state, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
}
BENCHMARK(BM_EmptyFrame)->Arg(0)->Arg(1000);

}  // namespace
}  // namespace slugger
