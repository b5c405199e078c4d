/*
 * Registers the script commands and `state` sections that act on the engine, the device, the
 * preference store and the log. Each command is a callback that checks its words first and then
 * acts, answering with nothing, with JSON or with an error. Commands that need game time to pass
 * run their frames through the host and driver before they answer, so the next script line sees
 * the result. The callbacks share the references held in the context, and those that read the
 * registry itself do so only when they are run.
 */
#include "app/engine_script_hooks.h"

#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/frame_host.h"
#include "app/script_driver.h"
#include "app/script_support.h"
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

// A wait longer than this (about 31 years of game time) is a typing slip, not a plan.
constexpr double LONGEST_WAIT_SECONDS = 1e9;

using Outcome = ScriptOutcome;

void RunFrames(const EngineScriptContext& context, uint64_t count) {
  RunScriptFrames(context.host, context.driver, count);
}

// Builds one JSON object with an entry per component, keyed by its class name. Marked components
// are left out, and the describers supply each entry's contents.
json Describe(const Object& object, const ComponentDescribers& describers) {
  const ComponentRegistry& components = ComponentRegistry::Instance();
  json described = json::object();
  for (const auto& component : object.Components()) {
    if (component->IsMarked()) continue;
    // Each class's own details (label text, sprite name, fill ...) come from the modules that own them.
    described[components.ClassName(*component)] = describers.Describe(*component);
  }
  return {{"path", object.Path()}, {"active", object.ActiveInHierarchy()}, {"components", std::move(described)}};
}

ScriptAnswer Find(const EngineScriptContext& context, const ComponentDescribers& describers, const std::string& path) {
  const ScriptObject found = FindScriptObject(context.engine, path);
  if (found.object == nullptr) return ScriptAnswer::Error(found.error);
  return ScriptAnswer::Json(Describe(*found.object, describers));
}

// Expects the four words that Pref has counted. A value is parsed before the store is touched, so
// a refused one leaves the stored preference as it was.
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
  // Starts with a null type and value, so a key the store does not hold is answered with nulls
  // rather than an error. The stored type then picks the matching getter.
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

// The word count is tested before any word is read, which keeps the indexing here and in PrefSet
// within range. An empty result means the words fit none of the three forms, while a form that
// fits but holds a bad type or value gets an error answer from PrefSet.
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

// Each callback copies the context, but that copies only its references and the frame length. The
// context itself may therefore be a temporary, while the objects it refers to may not.
void RegisterEngineScriptHooks(ScriptRegistry& registry, const EngineScriptContext& context) {
  // Kept for callbacks that run later: `state` and `find` then also see sections and describers
  // added after this call. The registry must stay at this address for as long as they can run.
  const ScriptRegistry* all = &registry;

  AddScriptCommand(registry, "frames", "frames N (whole frames, of 1/60 s unless --fps says otherwise)",
                   [context](const Words& words) -> Outcome {
                     const auto count = words.size() == 1 ? ScriptValues::ParseCount(words[0]) : std::nullopt;
                     if (!count) return std::nullopt;
                     RunFrames(context, *count);
                     return ScriptAnswer::None();
                   });

  AddScriptCommand(registry, "wait", "wait SECONDS (from 0 to 1e9)", [context](const Words& words) -> Outcome {
    const auto seconds = words.size() == 1 ? ScriptValues::ParseNumber(words[0]) : std::nullopt;
    // Refuses the range before any conversion to frames. The longest wait allowed, 1e9 seconds at
    // 1/60 s a frame, is 6e10 frames: too many for 32 bits, but well within the 64-bit count of
    // RunFrames.
    if (!seconds || *seconds < 0.0 || *seconds > LONGEST_WAIT_SECONDS) return std::nullopt;
    RunFrames(context, FramesFor(*seconds, context.frameSeconds));
    return ScriptAnswer::None();
  });

  // The sections are callbacks too, so each `state` reports the values of that moment, not those
  // at registration.
  registry.AddStateSection("scene", [context] { return json(context.engine.ActiveScene().Name()); });
  registry.AddStateSection("frame", [context] { return json(context.engine.Clock().FrameCount()); });
  // The game's screen in pixels, and where it lies in the window (a wide window shows it in its middle).
  registry.AddStateSection("screen", [context] {
    const Device& device = context.device;
    return json{{"width", device.ScreenWidth()},
                {"height", device.ScreenHeight()},
                {"window", {device.WindowWidth(), device.WindowHeight()}},
                {"offset", {device.ScreenOffset().x, device.ScreenOffset().y}}};
  });
  AddScriptCommand(registry, "state", "state", [all](const Words& words) -> Outcome {
    if (!words.empty()) return std::nullopt;
    return ScriptAnswer::Json(all->State());
  });

  AddScriptCommand(registry, "find", "find PATH (a full path, or the name of the one active object so named)",
                   [context, all](const Words& words) -> Outcome {
                     if (words.size() != 1) return std::nullopt;
                     return Find(context, all->Describers(), words[0]);
                   });

  AddScriptCommand(registry, "pref", "pref set int|float|string KEY VALUE | pref get KEY | pref delete KEY", Pref);

  AddScriptCommand(registry, "log", "log", [context](const Words& words) -> Outcome {
    if (!words.empty()) return std::nullopt;
    json lines = json::array();
    // Takes the lines out of the capture, so each `log` answers with what came since the one
    // before it. The dropped count is taken along with them.
    for (Log::Line& line : context.log.Take()) lines.push_back(std::move(line.text));
    return ScriptAnswer::Json({{"log", std::move(lines)}, {"dropped", context.log.TakeDropped()}});
  });

  // One loop registers both commands. The flag is captured by value, because the loop variable is
  // gone by the time a command runs.
  for (const bool paused : {true, false}) {
    AddScriptCommand(registry, paused ? "pause" : "resume", paused ? "pause" : "resume",
                     [context, paused](const Words& words) -> Outcome {
                       if (!words.empty()) return std::nullopt;
                       context.engine.SetApplicationPaused(paused);
                       return ScriptAnswer::None();
                     });
  }

  AddScriptCommand(registry, "quit", "quit", [context](const Words& words) -> Outcome {
    if (!words.empty()) return std::nullopt;
    context.engine.Quit();
    context.driver.End();
    return ScriptAnswer::None();
  });

  AddScriptCommand(registry, "reload", "reload", [context](const Words& words) -> Outcome {
    if (!words.empty()) return std::nullopt;
    // Copied into a string of its own, as the scene it is read from is about to be replaced.
    const std::string name = context.engine.ActiveScene().Name();
    if (name.empty()) return ScriptAnswer::Error("reload: no scene is loaded");
    context.engine.LoadScene(name);
    // Applied here rather than left pending, so the single frame run next already belongs to the
    // reloaded scene.
    context.engine.ApplyPendingSceneLoad();
    RunFrames(context, 1);
    return ScriptAnswer::None();
  });

  AddScriptCommand(registry, "screenshot", "screenshot FILE", [context](const Words& words) -> Outcome {
    if (words.size() != 1) return std::nullopt;
    const std::filesystem::path file = words[0];
    std::error_code code;
    // Removes an earlier file of the same name, or the check below would take it for the new
    // picture. The error code overload keeps a failed removal from throwing.
    std::filesystem::remove(file, code);
    context.device.CaptureScreenshot(file);
    // The capture is only requested above; a frame has to run before the file can be looked for.
    RunFrames(context, 1);
    if (!std::filesystem::exists(file, code)) {
      return ScriptAnswer::Error("screenshot " + file.string() + " was not written (the log says why)");
    }
    return ScriptAnswer::None();
  });

  AddScriptCommand(registry, "clock", "clock advance MINUTES", [context](const Words& words) -> Outcome {
    // The two words are checked before the number is parsed, and nothing here limits its range.
    const auto minutes =
        words.size() == 2 && words[0] == "advance" ? ScriptValues::ParseNumber(words[1]) : std::nullopt;
    if (!minutes) return std::nullopt;
    context.device.Clock().Advance(*minutes);
    return ScriptAnswer::None();
  });
}

}  // namespace slugger
