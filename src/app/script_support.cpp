/*
 * Gives the command modules one way to report wrong use, find an object and advance frames.
 * Handlers return an outcome, and the wrapper made here decides whether it is their answer or the
 * usage text.
 */
#include "app/script_support.h"

#include <algorithm>
#include <vector>

#include "app/frame_host.h"
#include "app/script_driver.h"
#include "platform/scene/engine.h"
#include "platform/scene/frame_clock.h"

namespace slugger {

void AddScriptCommand(ScriptRegistry& registry, const char* name, const char* usage,
                      std::function<ScriptOutcome(const ScriptRegistry::Words&)> run) {
  // The wrapper keeps `usage` as a bare pointer, so the text must live as long as the registry;
  // string literals do.
  registry.AddCommand(name, usage, [usage, run = std::move(run)](const ScriptRegistry::Words& words) {
    ScriptOutcome outcome = run(words);
    return outcome ? std::move(*outcome) : ScriptAnswer::Error(std::string("usage: ") + usage);
  });
}

ScriptObject FindScriptObject(const Engine& engine, const std::string& path) {
  Object* found = nullptr;
  // A slash marks a full path. A bare name is searched among active objects first, and all matches
  // are gathered so that an ambiguous name can be answered with every path to choose from.
  if (path.find('/') != std::string::npos) {
    found = engine.Find(path);
  } else {
    std::vector<Object*> named;
    engine.ForEachObject(
        [&](Object& object) {
          if (object.Name() == path) named.push_back(&object);
        },
        /*includeInactive=*/false);
    if (named.size() > 1) {
      std::string paths;
      for (const Object* object : named) paths += (paths.empty() ? "" : ", ") + object->Path();
      return {nullptr, std::to_string(named.size()) + " active objects are named \"" + path + "\" (" + paths +
                           "); give the full path"};
    }
    // No active one: a root of that name (its full path) may still be there, hidden.
    found = named.empty() ? engine.Find(path) : named.front();
  }
  if (found == nullptr) return {nullptr, "no object at \"" + path + "\""};
  return {found, {}};
}

uint64_t FramesFor(double seconds, double frameSeconds) {
  // At least one tick, so that a tiny frame length cannot cause a division by zero.
  const int64_t perFrame = std::max<int64_t>(FrameClock::ToTicks(frameSeconds), 1);
  const int64_t ticks = FrameClock::ToTicks(seconds);
  // Rounds up: with 10 ticks a frame, 60 ticks need 6 frames and 61 need 7. Zero or negative time
  // gives 0 before the cast to unsigned.
  return ticks <= 0 ? 0 : static_cast<uint64_t>((ticks + perFrame - 1) / perFrame);
}

bool RunScriptFrames(FrameHost& host, ScriptDriver& driver, uint64_t count) {
  for (uint64_t i = 0; i < count; ++i) {
    if (!host.RunFrame()) {
      driver.End();
      return false;
    }
  }
  return true;
}

}  // namespace slugger
