// The one logging facade. Every failure is written here with what failed, and the game carries on.
// Lines go to standard error (unless echo is off) and to every live Log::Capture, which tests and the
// script driver's `log` command use to read what was written. Main thread only.
#pragma once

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

  // Standard error output on or off (the script driver keeps it for humans, tests turn it off).
  static void SetEcho(bool echo);

  // Collects every line written while it lives. Captures nest; each one sees every line.
  class Capture {
   public:
    Capture();
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

    const std::vector<Line>& Lines() const { return _lines; }
    // The lines so far, leaving the capture empty.
    std::vector<Line> Take();
    bool Contains(std::string_view fragment) const;
    bool ContainsExactly(std::string_view text) const;

   private:
    friend class Log;
    std::vector<Line> _lines;
  };
};

std::string_view LevelName(Log::Level level);

}  // namespace slugger
