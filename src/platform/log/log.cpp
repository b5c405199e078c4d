/*
 * Sends each line to standard error while echo is on and then to every registered capture, all
 * through one process-wide state. Captures enter that state in their constructor and leave it in
 * their destructor, so a write reaches exactly those alive at that moment. Nothing here locks, so
 * calls must not overlap between threads.
 */
#include "platform/log/log.h"

#include <algorithm>
#include <cstdio>

namespace slugger {
namespace {

struct LogState {
  bool echo = true;
  // Not owned: each capture removes its own pointer on destruction, which keeps the list free of
  // dangling entries.
  std::vector<Log::Capture*> captures;
};

LogState& State() {
  // Built on first use, so a line logged during static initialization elsewhere still finds a
  // ready state.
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
    // The views need not end in a zero byte, so the precision passes each length explicitly, as
    // the int that printf expects.
    std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(LevelName(level).size()), LevelName(level).data(),
                 static_cast<int>(text.size()), text.data());
  }
  for (Capture* capture : state.captures) capture->Add(level, text);
}

bool Log::Once::First(std::string_view key) {
  if (std::find(_keys.begin(), _keys.end(), key) != _keys.end()) return false;
  _keys.emplace_back(key);
  return true;
}

void Log::Once::Write(Level level, std::string_view key, std::string_view text) {
  if (First(key)) Log::Write(level, text);
}

void Log::SetEcho(bool echo) { State().echo = echo; }

Log::Capture::Capture() { State().captures.push_back(this); }

// The delegated constructor registers the capture and leaves the window at 0; the window is set
// before any line can arrive.
Log::Capture::Capture(size_t window) : Capture() { _window = window; }

Log::Capture::~Capture() {
  auto& captures = State().captures;
  captures.erase(std::remove(captures.begin(), captures.end(), this), captures.end());
}

void Log::Capture::Add(Level level, std::string_view text) {
  _lines.push_back({level, std::string(text)});
  // Trimming only once twice the window has gathered keeps each line's cost constant.
  if (_window > 0 && _lines.size() >= 2 * _window) Trim();
}

void Log::Capture::Trim() {
  if (_window == 0 || _lines.size() <= _window) return;
  // With a window of 3, the sixth line makes Add trim: the excess is 3, the oldest three go and
  // _dropped grows by 3.
  const size_t excess = _lines.size() - _window;
  _lines.erase(_lines.begin(), _lines.begin() + static_cast<std::ptrdiff_t>(excess));
  _dropped += excess;
}

size_t Log::Capture::TakeDropped() {
  // Trimming first counts lines still waiting beyond the window: 5 held with a window of 3 adds 2
  // to the answer.
  Trim();
  const size_t dropped = _dropped;
  _dropped = 0;
  return dropped;
}

std::vector<Log::Line> Log::Capture::Take() {
  // Whatever this trims stays counted in _dropped until TakeDropped is called.
  Trim();
  std::vector<Line> lines;
  lines.swap(_lines);
  return lines;
}

// Searches the lines as held, without trimming, so a match may be older than the window.
bool Log::Capture::Contains(std::string_view fragment) const {
  return std::any_of(_lines.begin(), _lines.end(),
                     [&](const Line& line) { return line.text.find(fragment) != std::string::npos; });
}

bool Log::Capture::ContainsExactly(std::string_view text) const {
  return std::any_of(_lines.begin(), _lines.end(), [&](const Line& line) { return line.text == text; });
}

}  // namespace slugger
