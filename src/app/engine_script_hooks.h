// The script commands and `state` sections of the engine and platform layer: time (wait, frames), the
// application lifecycle (pause, resume, quit, reload), objects (find), the raw preference store (pref),
// the log, screenshots of the drawn frame and the wall clock; and the "scene" and "frame" parts of `state`.
#pragma once

#include <cstddef>

#include "platform/log/log.h"

namespace slugger {

// Lines of the log a script run keeps between two `log` commands; older ones are counted, not kept.
inline constexpr size_t SCRIPT_LOG_WINDOW = 5000;

class Engine;
class Device;
class FrameHost;
class ScriptDriver;
class ScriptRegistry;

struct EngineScriptContext {
  Engine& engine;
  Device& device;
  FrameHost& host;
  ScriptDriver& driver;
  // Started before the game was built, so the first `log` also shows what the start-up wrote; a capture
  // with a window of SCRIPT_LOG_WINDOW lines in a real run.
  Log::Capture& log;
  // The length of the frames the host runs (Game::FrameSeconds).
  double frameSeconds = 1.0 / 60.0;
};

// Registers the commands; everything referenced must outlive the registry's use.
void RegisterEngineScriptHooks(ScriptRegistry& registry, const EngineScriptContext& context);

}  // namespace slugger
