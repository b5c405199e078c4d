// The one yardstick of the benchmarks: a 60 Hz frame. `frame_budget_ratio` is the measured time per
// iteration divided by 1/60 s, so 0.01 means the work takes 1 % of a frame.
#pragma once

#include <benchmark/benchmark.h>

namespace slugger::bench {

constexpr double FRAME_BUDGET_SECONDS = 1.0 / 60.0;

// Reports the ratio from the seconds the measured work took over all iterations.
inline void ReportFrameBudget(benchmark::State& state, double measuredSeconds) {
  const double iterations = static_cast<double>(state.iterations());
  state.counters["frame_budget_ratio"] = iterations > 0 ? measuredSeconds / iterations / FRAME_BUDGET_SECONDS : 0.0;
}

}  // namespace slugger::bench
