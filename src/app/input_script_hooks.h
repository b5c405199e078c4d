// The script commands of pointer input and the interface's buttons: `tap X Y [AT_SECONDS]` (the press
// that far into the next frame's span), `drag X0 Y0 X1 Y1 [SECONDS]` (positions as fractions of the
// screen's width and height, Y up) and `click PATH`; and what
// `find` says of buttons (enabled flag, state, tappable), touch areas, scroll views and their centring.
#pragma once

#include "app/engine_script_hooks.h"

namespace slugger {

class ScriptRegistry;

// Registers the commands; everything the context refers to must outlive the registry's use.
void RegisterInputScriptHooks(ScriptRegistry& registry, const EngineScriptContext& context);

}  // namespace slugger
