// ScriptDriver: drives the game from a script of one command per line, run between frames. Every command that
// answers writes one JSON object on its own line to the answer stream; an error is {"error", "line"}.
// Blank lines and lines whose first word starts with '#' are skipped. Words are separated by blanks; a
// word in double quotes may hold blanks (\" and \\ inside it stand for " and \).
//
// The commands themselves live in the registry (each module registers its own); the driver splits
// lines, dispatches, prints, and remembers whether any line failed: a run with a failed line ends with a
// non-zero status once the script has finished, so errors never pass silently.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "platform/script/script_registry.h"

namespace slugger {

class ScriptDriver {
 public:
  // Returns the words of a line (none for a blank or comment line), or an empty optional with `error`
  // set when the line is malformed (a quote left open, a stray character after a closing quote).
  static std::optional<ScriptRegistry::Words> SplitWords(std::string_view line, std::string& error);

  // Answers go to `out`, each flushed at once so a process reading them can answer back.
  ScriptDriver(const ScriptRegistry& registry, std::ostream& out);

  // Runs the next line of the script (lines are numbered from 1 in the order they are given).
  void RunLine(std::string_view line);

  // Ends the run after the current command (quit, a closed window, a quit signal).
  void End() { _ended = true; }
  bool Ended() const { return _ended; }
  // True when any line was answered with an error.
  bool Failed() const { return _failed; }
  int LineNumber() const { return _lineNumber; }

  // Reports a failure that belongs to no single line (the script could not be read to its end).
  void Fail(std::string_view message);

 private:
  void Print(const nlohmann::json& answer);
  void Answer(const ScriptAnswer& answer);
  void AnswerError(std::string_view message);

  const ScriptRegistry& _registry;
  std::ostream& _out;
  int _lineNumber = 0;
  bool _ended = false;
  bool _failed = false;
};

}  // namespace slugger
