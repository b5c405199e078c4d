// The cost of writing the whole preference store (about 40 keys, as the game holds) to its file, the
// work done when the application is paused or quits, measured against one 60 Hz frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "frame_budget.h"
#include "platform/log/log.h"
#include "platform/prefs/pref_store.h"

namespace {

void BM_PrefStoreSaveFullStore(benchmark::State& state) {
  slugger::Log::SetEcho(false);
  std::string pattern = (std::filesystem::temp_directory_path() / "slugger-prefs-bench-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) {
    state.SkipWithError("cannot make a temporary directory");
    return;
  }
  const std::filesystem::path dir = pattern;
  double seconds = 0.0;
  {
    slugger::PrefStore store(dir / std::string(slugger::PrefStore::FILE_NAME));
    for (int k = 0; k < 20; ++k) store.SetInt("IntKey" + std::to_string(k), k * 37);
    for (int k = 0; k < 12; ++k) store.SetFloat("FloatKey" + std::to_string(k), 0.5f * static_cast<float>(k));
    for (int k = 0; k < 8; ++k) store.SetString("StringKey" + std::to_string(k), std::string(24, 'a' + k));
    int32_t iteration = 0;
    for (auto _ : state) {
      store.SetInt("IntKey0", ++iteration);  // a real change each time, as a pause after play has
      auto start = std::chrono::steady_clock::now();
      bool saved = store.Save();
      seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      if (!saved) {
        state.SkipWithError("save failed");
        break;
      }
    }
  }
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
  slugger::bench::ReportFrameBudget(state, seconds);
}
BENCHMARK(BM_PrefStoreSaveFullStore)->Unit(benchmark::kMicrosecond);

}  // namespace
