/*
 * Delivers a script line by line from a file descriptor. NextLine serves lines out of the buffer
 * and calls Fill only when no complete one is there; Fill alternates the idle callback with a
 * short poll until a chunk or the end of input arrives.
 */
#include "app/script_source.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/log/log.h"

namespace slugger {
namespace {

constexpr int IDLE_INTERVAL_MS = 10;

}  // namespace

ScriptSource::ScriptSource(const std::string& path) : _path(path == "-" ? "standard input" : path) {
  if (path == "-") {
    _fd = STDIN_FILENO;
    // Leaves _ownsFd false, so the destructor does not close standard input.
    return;
  }
  _fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (_fd < 0) {
    _error = "cannot open script " + path + ": " + std::strerror(errno);
    return;
  }
  _ownsFd = true;
}

ScriptSource::~ScriptSource() {
  if (_ownsFd) close(_fd);
}

std::optional<std::string> ScriptSource::NextLine(const std::function<bool()>& idle) {
  if (_fd < 0) return std::nullopt;
  for (;;) {
    const size_t end = _buffer.find('\n');
    // A blank line comes back as an empty string, distinct from the empty optional that stops the
    // caller.
    if (end != std::string::npos) {
      std::string line = _buffer.substr(0, end);
      _buffer.erase(0, end + 1);
      if (!line.empty() && line.back() == '\r') line.pop_back();
      return line;
    }
    if (_atEnd) {
      // A last line without a line ending still counts.
      if (_buffer.empty()) return std::nullopt;
      std::string line = std::move(_buffer);
      // A moved-from string has unspecified contents; clearing it makes the next call report the
      // end.
      _buffer.clear();
      if (!line.empty() && line.back() == '\r') line.pop_back();
      return line;
    }
    if (!Fill(idle)) return std::nullopt;
  }
}

bool ScriptSource::Fill(const std::function<bool()>& idle) {
  for (;;) {
    // Runs before each poll, so events are handled even when input is ready; false stops the wait
    // without counting as a read failure.
    if (!idle()) return false;
    pollfd ready{_fd, POLLIN, 0};
    const int polled = poll(&ready, 1, IDLE_INTERVAL_MS);
    if (polled < 0 && errno != EINTR) {
      Log::Error("cannot wait for the script on " + _path + ": " + std::strerror(errno));
      _readFailed = true;
      return false;
    }
    // A timeout or an interrupting signal goes back to the idle callback, which can notice a quit
    // request.
    if (polled <= 0) continue;
    char chunk[4096];
    const ssize_t got = read(_fd, chunk, sizeof chunk);
    if (got < 0) {
      if (errno == EINTR || errno == EAGAIN) continue;
      Log::Error("cannot read the script from " + _path + ": " + std::strerror(errno));
      _readFailed = true;
      return false;
    }
    if (got == 0) {
      _atEnd = true;
    } else {
      _buffer.append(chunk, static_cast<size_t>(got));
    }
    return true;
  }
}

}  // namespace slugger
