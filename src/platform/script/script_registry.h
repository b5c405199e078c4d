// ScriptRegistry: the commands and the parts of `state` that the script driver knows. Each module
// registers its own in its own file (a `Register...ScriptHooks(ScriptRegistry&)` function that the app
// calls once), so the driver is not one file that everybody edits.
//
// A command receives its words after the command name and answers with a JSON object, with nothing
// (commands that only act), or with an error message, which the driver reports with the line number.
// State sections fill one key of the `state` answer ("user", "run", "game" ...).
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/script/component_describers.h"

namespace slugger {

struct ScriptAnswer {
  std::optional<nlohmann::json> answer;  // an object to print, or nothing
  std::optional<std::string> error;      // set when the command failed; nothing changed

  static ScriptAnswer None() { return {}; }
  static ScriptAnswer Json(nlohmann::json value) { return {std::move(value), std::nullopt}; }
  static ScriptAnswer Error(std::string message) { return {std::nullopt, std::move(message)}; }
};

class ScriptRegistry {
 public:
  using Words = std::vector<std::string>;
  using Command = std::function<ScriptAnswer(const Words& words)>;
  using StateSection = std::function<nlohmann::json()>;

  // `usage` is shown in errors ("pref get KEY").
  void AddCommand(std::string name, std::string usage, Command command);
  void AddStateSection(std::string key, StateSection section);

  const Command* FindCommand(const std::string& name) const;
  const std::string* Usage(const std::string& name) const;
  // Every section, keyed as registered.
  nlohmann::json State() const;

  // What `find` reports of each component class (widgets add theirs).
  ComponentDescribers& Describers() { return _describers; }
  const ComponentDescribers& Describers() const { return _describers; }

 private:
  struct Entry {
    std::string usage;
    Command command;
  };
  std::map<std::string, Entry> _commands;
  std::vector<std::pair<std::string, StateSection>> _sections;
  ComponentDescribers _describers;
};

}  // namespace slugger
