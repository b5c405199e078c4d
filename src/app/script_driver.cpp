/*
 * Splits a line into words, looks up the first in the registry, runs that command on the rest and
 * prints its outcome as a line of JSON. Malformed lines, unknown commands, error answers and
 * standard exceptions all end in AnswerError, which sets a failure flag that is never cleared.
 * Later lines still run, but the run stays marked as failed.
 */
#include "app/script_driver.h"

#include <charconv>
#include <cmath>
#include <ostream>

#include "platform/log/log.h"

namespace slugger {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

std::optional<ScriptRegistry::Words> ScriptDriver::SplitWords(std::string_view line, std::string& error) {
  ScriptRegistry::Words words;
  size_t i = 0;
  while (i < line.size()) {
    if (IsBlank(line[i])) {
      ++i;
      continue;
    }
    // Only an unquoted # that starts the first word makes a comment; in `find #1` it is part of an
    // argument.
    if (words.empty() && line[i] == '#') break;  // a comment line
    std::string word;
    if (line[i] == '"') {
      // Holds the index of the quote itself, so the error can give a column counted from 1: `say
      // "hi` reports column 5.
      const size_t opened = i++;
      bool closed = false;
      while (i < line.size()) {
        const char c = line[i++];
        if (c == '"') {
          closed = true;
          break;
        }
        // A backslash before another character is kept, so "a\n" yields three characters: a, the
        // backslash and n.
        if (c == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\')) {
          word += line[i++];
        } else {
          word += c;
        }
      }
      if (!closed) {
        error = "the quote opened at column " + std::to_string(opened + 1) + " is never closed";
        return std::nullopt;
      }
      if (i < line.size() && !IsBlank(line[i])) {
        error = "a closing quote must be followed by a blank (column " + std::to_string(i + 1) + ")";
        return std::nullopt;
      }
    } else {
      while (i < line.size() && !IsBlank(line[i])) word += line[i++];
    }
    // Pushed even when empty, so "" passes an empty argument.
    words.push_back(std::move(word));
  }
  return words;
}

ScriptDriver::ScriptDriver(const ScriptRegistry& registry, std::ostream& out) : _registry(registry), _out(out) {}

void ScriptDriver::RunLine(std::string_view line) {
  // Counted before the early returns, so blank, comment and malformed lines keep the number in
  // step with the script.
  ++_lineNumber;
  std::string error;
  std::optional<ScriptRegistry::Words> words = SplitWords(line, error);
  if (!words) {
    AnswerError("malformed line: " + error);
    return;
  }
  if (words->empty()) return;

  // A copy, because the erase below shifts the words while the catch still needs the name.
  const std::string name = words->front();
  const ScriptRegistry::Command* command = _registry.FindCommand(name);
  if (command == nullptr) {
    AnswerError("unknown command \"" + name + "\"");
    return;
  }
  words->erase(words->begin());
  try {
    Answer((*command)(*words));
  } catch (const std::exception& e) {
    // A command that throws has a fault of its own; the run reports it and goes on.
    AnswerError("command \"" + name + "\" failed: " + e.what());
  }
}

void ScriptDriver::Fail(std::string_view message) {
  // The line printed is the last one given, or 0 when the failure comes before the first.
  _failed = true;
  Log::Error("script: " + std::string(message));
  Print({{"error", std::string(message)}, {"line", _lineNumber}});
}

void ScriptDriver::Answer(const ScriptAnswer& answer) {
  if (answer.error) {
    AnswerError(*answer.error);
  } else if (answer.answer) {
    Print(*answer.answer);
  }
}

void ScriptDriver::AnswerError(std::string_view message) {
  _failed = true;
  Log::Error("script line " + std::to_string(_lineNumber) + ": " + std::string(message));
  Print({{"error", std::string(message)}, {"line", _lineNumber}});
}

void ScriptDriver::Print(const nlohmann::json& answer) {
  // Script lines and game texts may hold bytes that are not UTF-8; they are replaced rather than
  // letting the answer throw.
  _out << answer.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
  _out.flush();
}

}  // namespace slugger
