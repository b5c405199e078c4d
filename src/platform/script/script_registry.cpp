/*
 * Stores callbacks by name for the script driver to look up and run; nothing registered here runs
 * until a command is called or State is asked for.
 */
#include "platform/script/script_registry.h"

namespace slugger {

// Adding a name again replaces both its usage and its command.
void ScriptRegistry::AddCommand(std::string name, std::string usage, Command command) {
  _commands[std::move(name)] = Entry{std::move(usage), std::move(command)};
}

void ScriptRegistry::AddStateSection(std::string key, StateSection section) {
  _sections.emplace_back(std::move(key), std::move(section));
}

const ScriptRegistry::Command* ScriptRegistry::FindCommand(const std::string& name) const {
  auto it = _commands.find(name);
  return it == _commands.end() ? nullptr : &it->second.command;
}

const std::string* ScriptRegistry::Usage(const std::string& name) const {
  auto it = _commands.find(name);
  return it == _commands.end() ? nullptr : &it->second.usage;
}

// Calls each section afresh in registration order; if two share a key, the later answer overwrites
// the earlier.
nlohmann::json ScriptRegistry::State() const {
  nlohmann::json state = nlohmann::json::object();
  for (const auto& [key, section] : _sections) state[key] = section();
  return state;
}

}  // namespace slugger
