/*
 * Formats each line to standard error and copies it into every registered capture. The echo flag
 * and the capture list live in one function-local static; a capture registers its own address when
 * built and takes it out when destroyed, so it must stay at that address for its whole life.
 */
#include "platform/log/log.h"

#include <algorithm>
#include <cstdio>

namespace slugger {
namespace {

struct LogState {
  bool echo = true;
  std::vector<Log::Capture*> captures;
};

// Built on first use, so code that logs during static initialisation finds it ready.
LogState& State() {
  static LogState state;
  return state;
}

}  // namespace

std::string_view LevelName(Log::Level level) {
  switch (level) {
    case Log::Level::Info: return "info";
    case Log::Level::Warning: return "warning";
    case Log::Level::Error: return "error";
  }
  return "info";
}

void Log::Info(std::string_view text) { Write(Level::Info, text); }
void Log::Warning(std::string_view text) { Write(Level::Warning, text); }
void Log::Error(std::string_view text) { Write(Level::Error, text); }

void Log::Write(Level level, std::string_view text) {
  LogState& state = State();
  if (state.echo) {
    // A string_view need not end in a zero byte, so the precision carries its length.
    std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(LevelName(level).size()), LevelName(level).data(),
                 static_cast<int>(text.size()), text.data());
  }
  for (Capture* capture : state.captures) capture->_lines.push_back({level, std::string(text)});
}

void Log::SetEcho(bool echo) { State().echo = echo; }

Log::Capture::Capture() { State().captures.push_back(this); }

Log::Capture::~Capture() {
  auto& captures = State().captures;
  // Removal goes by address, not from the back, so captures may end in any order.
  captures.erase(std::remove(captures.begin(), captures.end(), this), captures.end());
}

std::vector<Log::Line> Log::Capture::Take() {
  std::vector<Line> lines;
  lines.swap(_lines);
  return lines;
}

bool Log::Capture::Contains(std::string_view fragment) const {
  return std::any_of(_lines.begin(), _lines.end(),
                     [&](const Line& line) { return line.text.find(fragment) != std::string::npos; });
}

bool Log::Capture::ContainsExactly(std::string_view text) const {
  return std::any_of(_lines.begin(), _lines.end(), [&](const Line& line) { return line.text == text; });
}

}  // namespace slugger
