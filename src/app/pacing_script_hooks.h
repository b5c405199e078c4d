// The script commands of the frame rate and battery mode: `option frame-rate 30|60|display` and `option
// battery-mode on|off` set the player's choices as the settings do (taking effect at once), and `paced
// SECONDS [uncapped]` plays that long in real time, paced as a played game is, so a script can measure
// what each choice costs.
#pragma once

#include "app/engine_script_hooks.h"

namespace slugger {

class ScriptRegistry;

// Registers the commands; everything the context refers to must outlive the registry's use.
void RegisterPacingScriptHooks(ScriptRegistry& registry, const EngineScriptContext& context);

}  // namespace slugger
