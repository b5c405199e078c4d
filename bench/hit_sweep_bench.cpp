// The full hit sweep: bot games in the real play scene at power levels 1 to 45, timings from 0.1 s early
// to 0.2 s late and three seeds, with the table of how the balls were judged: the share of every row of
// the ball's classification, fair results flagged in foul ground, home runs that came down on the field
// and time-out judgements.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include "platform/log/log.h"
#include "support/hit_sweep.h"

namespace slugger {
namespace {

using testing_support::HitSweep;
using testing_support::SweepBall;

void BM_HitSweep(benchmark::State& state) {
  Log::SetEcho(false);
  std::vector<SweepBall> balls;
  for (auto _ : state) {
    balls.clear();
    for (uint64_t seed : {1u, 2u, 3u}) {
      Game game(HitSweep::Settings(seed));
      if (!game.Start()) {
        state.SkipWithError("the scene \"Game\" did not load");
        Log::SetEcho(true);
        return;
      }
      UserData::SetCurrentLevel(5);
      for (int power : {1, 5, 10, 15, 20, 25, 30, 35, 40, 45}) {
        for (int step = 0; step <= 6; ++step) {
          const size_t before = balls.size();
          HitSweep::PlayGame(game, power, -0.1f + 0.05f * static_cast<float>(step), balls);
          for (size_t i = before; i < balls.size(); ++i) balls[i].seed = seed;
        }
      }
    }
  }
  Log::SetEcho(true);
  std::printf("%s", HitSweep::Table(balls).c_str());
  state.counters["balls"] = static_cast<double>(balls.size());
  if (!HitSweep::Truthful(balls)) state.SkipWithError("a judgement does not tell the truth: see the table");
}
BENCHMARK(BM_HitSweep)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
}  // namespace slugger
