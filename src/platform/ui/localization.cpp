#include "platform/ui/localization.h"

#include <map>
#include <optional>
#include <set>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/assets/resources.h"
#include "platform/device/device.h"
#include "platform/log/log.h"

namespace slugger {
namespace {

using Table = std::map<std::string, std::string, std::less<>>;

struct State {
  std::string language{Localization::DEFAULT_LANGUAGE};
  // The languages asked for so far; empty for one whose table could not be read, so that is logged once.
  std::map<std::string, std::optional<Table>, std::less<>> tables;
  std::set<std::string, std::less<>> warned;  // "language/key" of missing keys already reported
  Signal<> languageChanged;
};

// The language and tables belong to the device whose system language they follow.
State& Current() { return Device::Current().RunState<State>(); }

// A language's table from its content file; nothing, with the reason logged, when it cannot be read.
std::optional<Table> ReadTable(const std::string& language) {
  const std::string path = "Localization/" + language;
  if (!Resources::IsResourcePath(path)) {
    Log::Warning("Localization: \"" + language + "\" is not a language name");
    return std::nullopt;
  }
  Resources resources;
  std::string error;
  const nlohmann::json* document = resources.Read(path, error);
  if (document == nullptr) {
    Log::Warning("Localization: " + error);
    return std::nullopt;
  }
  if (!document->is_object()) {
    Log::Warning("Localization: " + resources.DisplayName(path) + ": expected an object of key to text");
    return std::nullopt;
  }
  Table table;
  for (const auto& [key, value] : document->items()) {
    if (value.is_string()) {
      table.emplace(key, value.get<std::string>());
    } else {
      Log::Warning("Localization: " + resources.DisplayName(path) + ": /" + key + ": expected a text");
    }
  }
  return table;
}

// The table of a language, read on first use; null when it cannot be read.
const Table* TableOf(const std::string& language) {
  auto& tables = Current().tables;
  auto found = tables.find(language);
  if (found == tables.end()) found = tables.emplace(language, ReadTable(language)).first;
  return found->second ? &*found->second : nullptr;
}

}  // namespace

void Localization::SetLanguage(std::string language) {
  State& state = Current();
  if (TableOf(language) == nullptr && language != DEFAULT_LANGUAGE) {
    Log::Warning("Localization: no table for \"" + language + "\"; using \"" + std::string(DEFAULT_LANGUAGE) + "\"");
    language = DEFAULT_LANGUAGE;
  }
  if (language == state.language) return;
  state.language = std::move(language);
  state.languageChanged.Raise();
}

const std::string& Localization::Language() { return Current().language; }

std::string Localization::Get(std::string_view key) {
  State& state = Current();
  if (const Table* table = TableOf(state.language)) {
    if (const auto found = table->find(key); found != table->end()) return found->second;
  }
  if (state.warned.insert(state.language + "/" + std::string(key)).second) {
    Log::Warning("Localization: no text for the key \"" + std::string(key) + "\" in \"" + state.language + "\"");
  }
  return std::string(key);
}

bool Localization::Has(std::string_view key) {
  const Table* table = TableOf(Current().language);
  return table != nullptr && table->find(key) != table->end();
}

Sink<>& Localization::OnLanguageChanged() { return Current().languageChanged; }

}  // namespace slugger
