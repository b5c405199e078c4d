#include "app/engine_script_hooks.h"

#include <charconv>
#include <cstdlib>
#include <functional>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/frame_host.h"
#include "app/script_driver.h"
#include "platform/device/device.h"
#include "platform/prefs/prefs.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/engine.h"
#include "platform/script/script_registry.h"
#include "platform/script/script_values.h"

namespace slugger {
namespace {

using Words = ScriptRegistry::Words;
using json = nlohmann::json;

constexpr int64_t TICKS_PER_FRAME = FrameClock::TICKS_PER_SECOND / 60;
// A wait longer than this (about 31 years of game time) is a typing slip, not a plan.
constexpr double LONGEST_WAIT_SECONDS = 1e9;

// What a command gives back: its answer, or nothing when it was used wrongly (it then answers its usage).
using Outcome = std::optional<ScriptAnswer>;

void Add(ScriptRegistry& registry, const char* name, const char* usage, std::function<Outcome(const Words&)> run) {
  registry.AddCommand(name, usage, [usage, run = std::move(run)](const Words& words) {
    Outcome outcome = run(words);
    return outcome ? std::move(*outcome) : ScriptAnswer::Error(std::string("usage: ") + usage);
  });
}

// Runs frames until `count` have run or the host says the run must end, which ends the script too.
void RunFrames(const EngineScriptContext& context, uint64_t count) {
  for (uint64_t i = 0; i < count; ++i) {
    if (!context.host.RunFrame()) {
      context.driver.End();
      return;
    }
  }
}

json Describe(const Object& object) {
  const ComponentRegistry& components = ComponentRegistry::Instance();
  json described = json::object();
  for (const auto& component : object.Components()) {
    if (component->IsMarked()) continue;
    // Each class's own details (label text, sprite name, fill ...) come with the widgets that have them.
    described[components.ClassName(*component)] = json::object();
  }
  return {{"path", object.Path()}, {"active", object.ActiveInHierarchy()}, {"components", std::move(described)}};
}

// A full path from a scene root, or a bare name that means the one active object so named.
ScriptAnswer Find(const EngineScriptContext& context, const std::string& path) {
  Object* found = nullptr;
  if (path.find('/') != std::string::npos) {
    found = context.engine.Find(path);
  } else {
    std::vector<Object*> named;
    context.engine.ForEachObject(
        [&](Object& object) {
          if (object.Name() == path) named.push_back(&object);
        },
        /*includeInactive=*/false);
    if (named.size() > 1) {
      std::string paths;
      for (const Object* object : named) paths += (paths.empty() ? "" : ", ") + object->Path();
      return ScriptAnswer::Error(std::to_string(named.size()) + " active objects are named \"" + path + "\" (" + paths +
                                 "); give the full path");
    }
    // No active one: a root of that name (its full path) may still be there, hidden.
    found = named.empty() ? context.engine.Find(path) : named.front();
  }
  if (found == nullptr) return ScriptAnswer::Error("no object at \"" + path + "\"");
  return ScriptAnswer::Json(Describe(*found));
}

ScriptAnswer PrefSet(const Words& words) {
  PrefStore& store = Prefs::Store();
  const std::string& type = words[1];
  const std::string& key = words[2];
  const std::string& value = words[3];
  if (type == "int") {
    const auto parsed = ScriptValues::ParseInt(value);
    if (!parsed) return ScriptAnswer::Error("\"" + value + "\" is not a 32-bit whole number");
    store.SetInt(key, *parsed);
  } else if (type == "float") {
    const auto parsed = ScriptValues::ParseNumber(value);
    if (!parsed) return ScriptAnswer::Error("\"" + value + "\" is not a finite number");
    store.SetFloat(key, static_cast<float>(*parsed));
  } else if (type == "string") {
    store.SetString(key, value);
  } else {
    return ScriptAnswer::Error("pref set: the type must be int, float or string, not \"" + type + "\"");
  }
  return ScriptAnswer::None();
}

ScriptAnswer PrefGet(const std::string& key) {
  const PrefStore& store = Prefs::Store();
  json answer = {{"key", key}, {"type", nullptr}, {"value", nullptr}};
  if (const auto type = store.TypeOf(key)) {
    switch (*type) {
      case PrefStore::ValueType::Int:
        answer["type"] = "int";
        answer["value"] = store.GetInt(key);
        break;
      case PrefStore::ValueType::Float:
        answer["type"] = "float";
        answer["value"] = ScriptValues::Float(store.GetFloat(key));
        break;
      case PrefStore::ValueType::String:
        answer["type"] = "string";
        answer["value"] = store.GetString(key);
        break;
    }
  }
  return ScriptAnswer::Json(std::move(answer));
}

Outcome Pref(const Words& words) {
  if (words.size() == 4 && words[0] == "set") return PrefSet(words);
  if (words.size() == 2 && words[0] == "get") return PrefGet(words[1]);
  if (words.size() == 2 && words[0] == "delete") {
    Prefs::Store().DeleteKey(words[1]);
    return ScriptAnswer::None();
  }
  return std::nullopt;
}

}  // namespace

void RegisterEngineScriptHooks(ScriptRegistry& registry, const EngineScriptContext& context) {
  const ScriptRegistry* all = &registry;

  Add(registry, "frames", "frames N (whole frames of 1/60 s)", [context](const Words& words) -> Outcome {
    const auto count = words.size() == 1 ? ScriptValues::ParseCount(words[0]) : std::nullopt;
    if (!count) return std::nullopt;
    RunFrames(context, *count);
    return ScriptAnswer::None();
  });

  Add(registry, "wait", "wait SECONDS (from 0 to 1e9)", [context](const Words& words) -> Outcome {
    const auto seconds = words.size() == 1 ? ScriptValues::ParseNumber(words[0]) : std::nullopt;
    if (!seconds || *seconds < 0.0 || *seconds > LONGEST_WAIT_SECONDS) return std::nullopt;
    // The first frame at or past the end of the wait ends it; rounding to the engine's ticks first
    // keeps 0.1 s at exactly 6 frames.
    const int64_t ticks = FrameClock::ToTicks(*seconds);
    RunFrames(context, static_cast<uint64_t>((ticks + TICKS_PER_FRAME - 1) / TICKS_PER_FRAME));
    return ScriptAnswer::None();
  });

  registry.AddStateSection("scene", [context] { return json(context.engine.ActiveScene().Name()); });
  registry.AddStateSection("frame", [context] { return json(context.engine.Clock().FrameCount()); });
  Add(registry, "state", "state", [all](const Words& words) -> Outcome {
    if (!words.empty()) return std::nullopt;
    return ScriptAnswer::Json(all->State());
  });

  Add(registry, "find", "find PATH (a full path, or the name of the one active object so named)",
      [context](const Words& words) -> Outcome {
        if (words.size() != 1) return std::nullopt;
        return Find(context, words[0]);
      });

  Add(registry, "pref", "pref set int|float|string KEY VALUE | pref get KEY | pref delete KEY", Pref);

  Add(registry, "log", "log", [context](const Words& words) -> Outcome {
    if (!words.empty()) return std::nullopt;
    json lines = json::array();
    for (Log::Line& line : context.log.Take()) lines.push_back(std::move(line.text));
    return ScriptAnswer::Json({{"log", std::move(lines)}});
  });

  for (const bool paused : {true, false}) {
    Add(registry, paused ? "pause" : "resume", paused ? "pause" : "resume",
        [context, paused](const Words& words) -> Outcome {
          if (!words.empty()) return std::nullopt;
          context.engine.SetApplicationPaused(paused);
          return ScriptAnswer::None();
        });
  }

  Add(registry, "quit", "quit", [context](const Words& words) -> Outcome {
    if (!words.empty()) return std::nullopt;
    context.engine.Quit();
    context.driver.End();
    return ScriptAnswer::None();
  });

  Add(registry, "reload", "reload", [context](const Words& words) -> Outcome {
    if (!words.empty()) return std::nullopt;
    const std::string name = context.engine.ActiveScene().Name();
    if (name.empty()) return ScriptAnswer::Error("reload: no scene is loaded");
    context.engine.LoadScene(name);
    context.engine.ApplyPendingSceneLoad();
    RunFrames(context, 1);
    return ScriptAnswer::None();
  });

  Add(registry, "clock", "clock advance MINUTES", [context](const Words& words) -> Outcome {
    const auto minutes =
        words.size() == 2 && words[0] == "advance" ? ScriptValues::ParseNumber(words[1]) : std::nullopt;
    if (!minutes) return std::nullopt;
    context.device.Clock().Advance(*minutes);
    return ScriptAnswer::None();
  });
}

}  // namespace slugger
