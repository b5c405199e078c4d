// slugger_startup_bench: the game's start-up against a bare SDL2 window opened the same way, each start in
// a process of its own, interleaved so that both meet the machine alike:
// - first frame: from just before the program is started to the line it writes on stderr once its first
//   frame is shown (SLUGGER_FIRST_FRAME_MARK); the game is played as a player starts it and is then told
//   to quit (SIGTERM), the bare window exits by itself;
// - start then quit: from just before the program is started to its exit, the game with a script whose
//   first line is `quit`, the bare window opening and closing.
// Prints the median and the 90th percentile of each, and the ratios of the medians. Needs a display: run it
// as `xvfb-run -a -s "-screen 0 1280x1024x24" build/bench/startup/slugger_startup_bench`, under
// `taskset -c 0,1` for two cores. Options: --runs N (default 15), --game PATH, --bare PATH.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "app/first_frame_mark.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// A child that says nothing for this long has hung.
constexpr int CHILD_TIMEOUT_MS = 20000;

struct Run {
  double firstFrameMs = -1.0;  // negative: never reported
  double exitMs = -1.0;
  int status = -1;
};

double MsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Starts `args` with stderr on a pipe and the first-frame mark asked for; reads stderr until the mark
// (then SIGTERM when `stopAtMark`) and on to the exit.
std::optional<Run> Time(const std::vector<std::string>& args, bool stopAtMark) {
  int pipeFds[2];
  if (pipe2(pipeFds, O_CLOEXEC) != 0) return std::nullopt;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDERR_FILENO);
  const int devNull = open("/dev/null", O_RDWR | O_CLOEXEC);
  posix_spawn_file_actions_adddup2(&actions, devNull, STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, devNull, STDIN_FILENO);
  std::vector<char*> argv;
  std::vector<std::string> copies = args;
  for (std::string& arg : copies) argv.push_back(arg.data());
  argv.push_back(nullptr);

  Run run;
  pid_t pid = 0;
  const Clock::time_point start = Clock::now();
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(pipeFds[1]);
  close(devNull);
  if (spawned != 0) {
    std::fprintf(stderr, "slugger_startup_bench: cannot start %s: %s\n", argv[0], std::strerror(spawned));
    close(pipeFds[0]);
    return std::nullopt;
  }
  std::string text;
  const std::string mark = slugger::FirstFrameMark::LINE;
  char buffer[4096];
  for (;;) {
    pollfd fd{pipeFds[0], POLLIN, 0};
    if (poll(&fd, 1, CHILD_TIMEOUT_MS) <= 0) {
      std::fprintf(stderr, "slugger_startup_bench: %s said nothing for %d ms; stopped\n", argv[0], CHILD_TIMEOUT_MS);
      kill(pid, SIGKILL);
      break;
    }
    const ssize_t got = read(pipeFds[0], buffer, sizeof buffer);
    if (got <= 0) break;  // every writer is gone: the child has exited
    text.append(buffer, static_cast<size_t>(got));
    if (run.firstFrameMs < 0.0 && text.find(mark) != std::string::npos) {
      run.firstFrameMs = MsSince(start);
      if (stopAtMark) kill(pid, SIGTERM);
    }
  }
  close(pipeFds[0]);
  waitpid(pid, &run.status, 0);
  run.exitMs = MsSince(start);
  if (!WIFEXITED(run.status) || WEXITSTATUS(run.status) != 0) {
    std::fprintf(stderr, "slugger_startup_bench: %s ended with status %d; its stderr:\n%s\n", argv[0], run.status,
                 text.c_str());
    return std::nullopt;
  }
  return run;
}

double Percentile(std::vector<double> values, double fraction) {
  if (values.empty()) return 0.0;
  std::sort(values.begin(), values.end());
  const auto index = static_cast<size_t>(fraction * static_cast<double>(values.size() - 1) + 0.5);
  return values[std::min(index, values.size() - 1)];
}

void Report(const char* what, const std::vector<double>& game, const std::vector<double>& bare) {
  const double gameMedian = Percentile(game, 0.5);
  const double bareMedian = Percentile(bare, 0.5);
  std::printf("%-16s game median %7.1f ms (p90 %7.1f)   bare median %7.1f ms (p90 %7.1f)   ratio %.2f\n", what,
              gameMedian, Percentile(game, 0.9), bareMedian, Percentile(bare, 0.9),
              bareMedian > 0.0 ? gameMedian / bareMedian : 0.0);
}

}  // namespace

int main(int argc, char** argv) {
  int runs = 15;
  std::string game = SLUGGER_GAME_BINARY;
  std::string bare = SLUGGER_BARE_WINDOW_BINARY;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string option = argv[i];
    if (option == "--runs") {
      runs = std::max(1, std::atoi(argv[i + 1]));
    } else if (option == "--game") {
      game = argv[i + 1];
    } else if (option == "--bare") {
      bare = argv[i + 1];
    } else {
      std::fprintf(stderr, "slugger_startup_bench: unknown option %s (--runs N, --game PATH, --bare PATH)\n",
                   option.c_str());
      return 2;
    }
  }
  setenv(slugger::FirstFrameMark::ENVIRONMENT, "1", 1);

  char pattern[] = "/tmp/slugger_startup_XXXXXX";
  if (mkdtemp(pattern) == nullptr) {
    std::perror("slugger_startup_bench: mkdtemp");
    return 1;
  }
  const std::filesystem::path dir = pattern;
  const std::filesystem::path dataDir = dir / "data";
  std::filesystem::create_directories(dataDir);
  const std::filesystem::path quitScript = dir / "quit.txt";
  std::ofstream(quitScript) << "quit\n";

  const std::vector<std::string> gamePlay{game, "--data-dir", dataDir.string(), "--size", "540x960"};
  std::vector<std::string> gameQuit = gamePlay;
  gameQuit.insert(gameQuit.begin() + 1, {"--script", quitScript.string()});
  const std::vector<std::string> barePlay{bare};

  // Unmeasured once each: the store is made and the system's libraries are in the page cache for all.
  bool ok = Time(gameQuit, false) && Time(gamePlay, true) && Time(barePlay, false);
  std::vector<double> gameFirst;
  std::vector<double> bareFirst;
  std::vector<double> gameExit;
  std::vector<double> bareExit;
  for (int i = 0; ok && i < runs; ++i) {
    const std::optional<Run> played = Time(gamePlay, true);
    const std::optional<Run> bareRun = Time(barePlay, false);
    const std::optional<Run> quit = Time(gameQuit, false);
    ok = played && bareRun && quit && played->firstFrameMs >= 0.0 && bareRun->firstFrameMs >= 0.0;
    if (!ok) break;
    gameFirst.push_back(played->firstFrameMs);
    bareFirst.push_back(bareRun->firstFrameMs);
    gameExit.push_back(quit->exitMs);
    // The bare window's whole life is its open and close.
    bareExit.push_back(bareRun->exitMs);
  }
  std::filesystem::remove_all(dir);
  if (!ok) {
    std::fprintf(stderr, "slugger_startup_bench: a run failed or never showed its first frame\n");
    return 1;
  }
  std::printf("%d runs of each, %ld cores available\n", runs, sysconf(_SC_NPROCESSORS_ONLN));
  Report("first frame", gameFirst, bareFirst);
  Report("start then quit", gameExit, bareExit);
  return 0;
}
