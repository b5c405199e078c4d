// The one logging facade. Every failure is written here with what failed, and the game carries on.
// Lines go to standard error (unless echo is off) and to every live Log::Capture, which tests and the
// script driver's `log` command use to read what was written. Main thread only.
//
// Which level a failure is written at, and when it is written only once, is one policy for the whole
// game; content/FORMAT.md ("Errors and what is logged") states it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace slugger {

class Log {
 public:
  enum class Level { Info, Warning, Error };

  struct Line {
    Level level;
    std::string text;
  };

  static void Info(std::string_view text);
  static void Warning(std::string_view text);
  static void Error(std::string_view text);
  static void Write(Level level, std::string_view text);

  // Remembers which failures its owner has already written, so a failure met every frame (a reference
  // that stays empty, a system the engine lacks) is written once per owner and kind, not once a frame.
  // An owner keeps one as a member; a fresh owner (a reloaded scene's component) writes again.
  class Once {
   public:
    // True the first time `key` is asked about, false ever after: for a line that is costly to build.
    bool First(std::string_view key);
    // Writes `text` at `level` the first time `key` is given; later calls with that key write nothing.
    void Write(Level level, std::string_view key, std::string_view text);
    void Warning(std::string_view key, std::string_view text) { Write(Level::Warning, key, text); }
    void Error(std::string_view key, std::string_view text) { Write(Level::Error, key, text); }
    void Info(std::string_view key, std::string_view text) { Write(Level::Info, key, text); }

   private:
    std::vector<std::string> _keys;
  };

  // Standard error output on or off (the script driver keeps it for humans, tests turn it off).
  static void SetEcho(bool echo);

  // Collects every line written while it lives. Captures nest; each one sees every line. A capture
  // with a window keeps only the latest `window` lines between two Takes and counts the older ones it
  // let go, so a long run that is never read does not grow without end.
  class Capture {
   public:
    Capture();
    explicit Capture(size_t window);
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

    // The lines so far; with a window, up to twice the window until the next Take trims them.
    const std::vector<Line>& Lines() const { return _lines; }
    // The lines so far (the latest `window` of them with a window), leaving the capture empty.
    std::vector<Line> Take();
    // How many lines the window let go since the last TakeDropped, leaving the count at 0.
    size_t TakeDropped();
    bool Contains(std::string_view fragment) const;
    bool ContainsExactly(std::string_view text) const;

   private:
    friend class Log;
    void Add(Level level, std::string_view text);
    // Drops all but the latest `_window` lines.
    void Trim();

    std::vector<Line> _lines;
    size_t _window = 0;  // 0: every line is kept
    size_t _dropped = 0;
  };
};

std::string_view LevelName(Log::Level level);

}  // namespace slugger
