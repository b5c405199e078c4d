// What the script commands of several modules share: registering a command that answers its usage when
// used wrongly, the object a PATH names (found the one way every command finds it), and time in frames.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/script/script_registry.h"

namespace slugger {

class Engine;
class FrameHost;
class Object;
class ScriptDriver;

// What a command gives back: its answer, or nothing when it was used wrongly (it then answers its usage).
using ScriptOutcome = std::optional<ScriptAnswer>;

// Adds a command whose wrong use answers "usage: " and `usage`.
void AddScriptCommand(ScriptRegistry& registry, const char* name, const char* usage,
                      std::function<ScriptOutcome(const ScriptRegistry::Words&)> run);

struct ScriptObject {
  Object* object = nullptr;
  std::string error;  // why there is none, when object is null
};

// Either a full path counted from a scene root, such as "UI/Results/ButtonGetCoin", or a bare name for the
// single active object called so; several such objects are an error, and with none active a hidden root
// of that name is taken.
ScriptObject FindScriptObject(const Engine& engine, const std::string& path);

// How many frames of `frameSeconds` it takes to reach `seconds`: up to the first frame at or past it,
// counted in the engine's ticks, so 0.1 s is exactly 6 frames of 1/60 s.
uint64_t FramesFor(double seconds, double frameSeconds);

// Runs frames until `count` have run or the host says the run must end, which ends the script too.
// False when the run ended.
bool RunScriptFrames(FrameHost& host, ScriptDriver& driver, uint64_t count);

}  // namespace slugger
