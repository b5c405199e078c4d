// Runs the real `slugger` binary (SLUGGER_BINARY) as a child process with a script on its standard
// input, for the end-to-end tests: the answers come back as parsed JSON lines, the log as text.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/scratch_dir.h"

namespace slugger::app_testing {

using TempDir = testing_support::ScratchDir;

// A running slugger with pipes to its standard input and output; standard error goes to a file.
class SluggerProcess {
 public:
  SluggerProcess(const std::vector<std::string>& args, const std::filesystem::path& stderrFile,
                 const std::vector<std::string>& unsetEnv = {}) {
    // Both pipes close on exec: the child gets its ends as copies on 0 and 1, and a child started at the
    // same time by another thread keeps none of them open.
    int in[2];
    int out[2];
    if (pipe2(in, O_CLOEXEC) != 0) return;
    if (pipe2(out, O_CLOEXEC) != 0) {
      close(in[0]);
      close(in[1]);
      return;
    }
    // Spawned rather than forked: a fork copies the page tables of the whole calling process (a benchmark
    // holding a game is a big one) before the exec throws them away.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, stderrFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::string binary = SLUGGER_BINARY;
    std::vector<std::string> copies = args;
    std::vector<char*> argv{binary.data()};
    for (std::string& arg : copies) argv.push_back(arg.data());
    argv.push_back(nullptr);
    std::vector<char*> env;
    for (char** entry = environ; *entry != nullptr; ++entry) {
      const std::string_view text(*entry);
      const bool unset = std::any_of(unsetEnv.begin(), unsetEnv.end(), [&text](const std::string& name) {
        return text.size() > name.size() && text.starts_with(name) && text[name.size()] == '=';
      });
      if (!unset) env.push_back(*entry);
    }
    env.push_back(nullptr);
    pid_t pid = -1;
    const int failed = posix_spawn(&pid, binary.c_str(), &actions, nullptr, argv.data(), env.data());
    posix_spawn_file_actions_destroy(&actions);
    close(in[0]);
    close(out[1]);
    if (failed != 0) {
      close(in[1]);
      close(out[0]);
      return;
    }
    _pid = pid;
    _stdin = in[1];
    _stdout = out[0];
  }
  ~SluggerProcess() {
    CloseInput();
    if (_stdout >= 0) close(_stdout);
    if (_pid > 0 && !_reaped) {
      kill(_pid, SIGKILL);
      waitpid(_pid, nullptr, 0);
    }
  }
  SluggerProcess(const SluggerProcess&) = delete;
  SluggerProcess& operator=(const SluggerProcess&) = delete;

  bool Started() const { return _pid > 0; }
  pid_t Pid() const { return _pid; }

  void Write(const std::string& text) {
    const char* data = text.data();
    size_t left = text.size();
    while (left > 0) {
      const ssize_t wrote = write(_stdin, data, left);
      if (wrote <= 0) return;
      data += wrote;
      left -= static_cast<size_t>(wrote);
    }
  }
  void CloseInput() {
    if (_stdin >= 0) close(_stdin);
    _stdin = -1;
  }

  // The next line of standard output; empty when the output ended or nothing came within the timeout.
  std::string ReadLine(std::chrono::milliseconds timeout = std::chrono::seconds(60)) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
      const size_t end = _buffer.find('\n');
      if (end != std::string::npos) {
        std::string line = _buffer.substr(0, end);
        _buffer.erase(0, end + 1);
        return line;
      }
      const auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
      if (left.count() <= 0) return {};
      pollfd ready{_stdout, POLLIN, 0};
      if (poll(&ready, 1, static_cast<int>(left.count())) <= 0) continue;
      char chunk[4096];
      const ssize_t got = read(_stdout, chunk, sizeof chunk);
      if (got <= 0) return {};
      _buffer.append(chunk, static_cast<size_t>(got));
    }
  }

  // Waits for the process to end; its exit status, or -1 when it was killed by a signal or timed out.
  // The end is told through a process descriptor, so the wait ends with the process (a bench times it);
  // where the system has none, it is looked for every millisecond.
  int Wait(std::chrono::milliseconds timeout = std::chrono::seconds(120)) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    const int ended = static_cast<int>(syscall(SYS_pidfd_open, _pid, 0));
    int status = 0;
    while (waitpid(_pid, &status, WNOHANG) == 0) {
      const auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
      if (left.count() <= 0) {
        if (ended >= 0) close(ended);
        return -1;
      }
      if (ended >= 0) {
        pollfd ready{ended, POLLIN, 0};
        poll(&ready, 1, static_cast<int>(left.count()));
      } else {
        usleep(1'000);
      }
    }
    if (ended >= 0) close(ended);
    _reaped = true;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

 private:
  pid_t _pid = -1;
  int _stdin = -1;
  int _stdout = -1;
  bool _reaped = false;
  std::string _buffer;
};

struct ScriptRun {
  int exitStatus = -1;
  std::vector<nlohmann::json> answers;  // one per line of standard output; a line that is not JSON fails
  std::vector<std::string> badLines;    // lines of standard output that did not parse
  std::string log;                      // standard error
};

// Script lines for a fresh player who accepts the privacy dialog of the first start, which covers the
// title (and its Play) until it is answered.
inline const std::string ACCEPT_CONSENT = "click UI/Consent/Frame/Popup0/ButtonAccept\n";

// Where a button at (x, y) of the 640-wide interface is on a 540x960 screen, as `tap` takes it (y up).
inline std::string TapAt(float x, float y) {
  const float rootHeight = 960.0f * 640.0f / 540.0f;
  return "tap " + std::to_string(0.5f + x / 640.0f) + " " + std::to_string(0.5f + y / rootHeight) + "\n";
}

// Script lines for a player whose level target is out of reach and who has claimed every special
// character: each game then goes from its last ball straight to the results, with no pop-ups between.
inline const std::string NO_POP_UPS = "user set IsUnlockedAllSpecial 1\npref set float Lvl_B 1000000\nreload\n";

// The answers that carry `key`, in order.
inline std::vector<nlohmann::json> AnswersWith(const ScriptRun& run, std::string_view key) {
  std::vector<nlohmann::json> found;
  for (const nlohmann::json& answer : run.answers) {
    if (answer.contains(key)) found.push_back(answer);
  }
  return found;
}

// Runs `slugger --headless --data-dir DIR --script -` with the script on standard input, to its end.
inline ScriptRun RunScript(const std::filesystem::path& dataDir, const std::string& script,
                           std::vector<std::string> extraArgs = {}) {
  ScriptRun run;
  const std::filesystem::path errFile = dataDir / "stderr.txt";
  std::vector<std::string> args = {"--headless", "--data-dir", dataDir.string(), "--script", "-"};
  args.insert(args.end(), extraArgs.begin(), extraArgs.end());
  SluggerProcess process(args, errFile);
  if (!process.Started()) return run;
  process.Write(script);
  process.CloseInput();
  for (std::string line = process.ReadLine(); !line.empty(); line = process.ReadLine()) {
    nlohmann::json parsed = nlohmann::json::parse(line, nullptr, /*allow_exceptions=*/false);
    if (parsed.is_discarded()) {
      run.badLines.push_back(line);
    } else {
      run.answers.push_back(std::move(parsed));
    }
  }
  run.exitStatus = process.Wait();
  std::ifstream err(errFile);
  std::stringstream text;
  text << err.rdbuf();
  run.log = text.str();
  return run;
}

}  // namespace slugger::app_testing
