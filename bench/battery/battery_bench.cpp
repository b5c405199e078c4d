// slugger_battery_bench: what each frame pacing costs in CPU time per second of play. For each pacing
// (uncapped, 60 and 30 frames a second, and battery mode, which holds 30 and gives up half the particles
// and the blob shadows) the real program is started in a window with a fresh player, who accepts the
// privacy dialog, presses Play and lets the bot swing; after a second of play in scripted frames the game
// plays a span of real time paced as a played game is (the script driver's `paced`), and the CPU time
// the process spent meanwhile, all its threads (the software rasteriser's among them) in user and
// system time from /proc, is divided by the span's length. Prints each pacing's frames a second, CPU
// seconds per second of play and its ratio to the uncapped pacing, run by run and then as the medians of
// the runs, the pacings taken in turn within each run so that all meet the machine alike.
//
// Needs a display: `xvfb-run -a -s "-screen 0 1280x1024x24" build/bench/battery/slugger_battery_bench`,
// where there is no vsync and the clock paces. The X server's own work (showing each frame) is outside
// the process and not counted. Options: --seconds S (default 10), --runs N (default 1).
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/slugger_process.h"

namespace {

using slugger::app_testing::SluggerProcess;
using slugger::app_testing::TempDir;

struct Pacing {
  const char* name;
  const char* options;  // script lines choosing it
  bool uncapped;
};

const Pacing PACINGS[] = {
    {"uncapped", "", true},
    {"60 a second", "option frame-rate 60\n", false},
    {"30 a second", "option frame-rate 30\n", false},
    {"battery mode", "option frame-rate 60\noption battery-mode on\n", false},
};

struct Measure {
  double framesPerSecond = 0.0;
  double cpuPerSecond = 0.0;  // CPU seconds per second of play
};

// User and system time of every thread of the process so far, in seconds; empty when unreadable.
std::optional<double> ProcessCpuSeconds(pid_t pid) {
  std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  // The command name in parentheses may hold blanks: the fields are counted after its closing one.
  const size_t close = text.rfind(')');
  if (close == std::string::npos) return std::nullopt;
  std::istringstream fields(text.substr(close + 2));
  std::string field;
  // State is the 3rd field of the line; utime and stime are the 14th and 15th.
  for (int n = 3; n < 14 && fields >> field; ++n) {
  }
  unsigned long long user = 0;
  unsigned long long system = 0;
  if (!(fields >> user >> system)) return std::nullopt;
  return static_cast<double>(user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// The next answer that parses as JSON; empty when the program stopped answering.
std::optional<nlohmann::json> Answer(SluggerProcess& game) {
  const std::string line = game.ReadLine();
  if (line.empty()) return std::nullopt;
  nlohmann::json answer = nlohmann::json::parse(line, nullptr, /*allow_exceptions=*/false);
  if (answer.is_discarded()) return std::nullopt;
  return answer;
}

std::optional<Measure> Play(const Pacing& pacing, double seconds) {
  TempDir dir;
  const std::filesystem::path log = dir / "stderr.txt";
  SluggerProcess game({"--data-dir", dir.Path().string(), "--seed", "7", "--size", "540x960", "--script", "-"}, log);
  if (!game.Started()) {
    std::fprintf(stderr, "slugger_battery_bench: cannot start %s\n", SLUGGER_BINARY);
    return std::nullopt;
  }
  // The answer to `pref get` marks the moment the game stands waiting for the span.
  game.Write(std::string("click UI/Consent/Frame/Popup0/ButtonAccept\n") + pacing.options +
             "play\nautoplay on 0\nwait 1\npref get OPTION_FRAME_RATE\n");
  const std::optional<nlohmann::json> ready = Answer(game);
  const std::optional<double> before = ProcessCpuSeconds(game.Pid());
  if (!ready || ready->contains("error") || !before) {
    std::ifstream text(log);
    std::fprintf(stderr, "slugger_battery_bench: %s: the game did not get ready to play (%s); its log:\n%s\n",
                 pacing.name, ready ? ready->dump().c_str() : "no answer",
                 std::string((std::istreambuf_iterator<char>(text)), std::istreambuf_iterator<char>()).c_str());
    return std::nullopt;
  }
  game.Write("paced " + std::to_string(seconds) + (pacing.uncapped ? " uncapped" : "") + "\n");
  const std::optional<nlohmann::json> span = Answer(game);
  const std::optional<double> after = ProcessCpuSeconds(game.Pid());
  game.Write("quit\n");
  game.CloseInput();
  game.Wait();
  if (!span || !span->contains("seconds") || !after) {
    std::fprintf(stderr, "slugger_battery_bench: %s: the span was not played (%s)\n", pacing.name,
                 span ? span->dump().c_str() : "no answer");
    return std::nullopt;
  }
  const double played = (*span)["seconds"].get<double>();
  return Measure{(*span)["framesPerSecond"].get<double>(), (*after - *before) / played};
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const size_t middle = values.size() / 2;
  return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}

}  // namespace

int main(int argc, char** argv) {
  double seconds = 10.0;
  int runs = 1;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--seconds" && i + 1 < argc) {
      seconds = std::atof(argv[++i]);
    } else if (arg == "--runs" && i + 1 < argc) {
      runs = std::atoi(argv[++i]);
    } else {
      std::fprintf(stderr, "usage: slugger_battery_bench [--seconds S] [--runs N]\n");
      return 2;
    }
  }
  if (!(seconds > 0.0 && seconds <= 3600.0) || runs < 1) {
    std::fprintf(stderr, "slugger_battery_bench: --seconds must lie in (0, 3600] and --runs be at least 1\n");
    return 2;
  }
  if (std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr) {
    std::fprintf(stderr, "slugger_battery_bench: no display; run it under xvfb-run -a -s \"-screen 0 1280x1024x24\"\n");
    return 2;
  }
  constexpr size_t COUNT = std::size(PACINGS);
  std::vector<double> rates[COUNT];
  std::vector<double> costs[COUNT];
  for (int run = 0; run < runs; ++run) {
    for (size_t p = 0; p < COUNT; ++p) {
      const std::optional<Measure> measure = Play(PACINGS[p], seconds);
      if (!measure) return 1;
      rates[p].push_back(measure->framesPerSecond);
      costs[p].push_back(measure->cpuPerSecond);
      std::printf("run %d, %-14s %8.1f frames/s %8.3f CPU s per s\n", run + 1, PACINGS[p].name,
                  measure->framesPerSecond, measure->cpuPerSecond);
    }
  }
  std::printf("CPU time per second of play, %g s of real-time play a pacing, %s of %d run(s):\n", seconds,
              runs > 1 ? "medians" : "one", runs);
  std::printf("  %-14s %12s %16s %18s\n", "pacing", "frames/s", "CPU s per s", "ratio to uncapped");
  const double uncapped = Median(costs[0]);
  for (size_t p = 0; p < COUNT; ++p) {
    const double cost = Median(costs[p]);
    std::printf("  %-14s %12.1f %16.3f %18.3f\n", PACINGS[p].name, Median(rates[p]), cost,
                uncapped > 0.0 ? cost / uncapped : 0.0);
  }
  return 0;
}
