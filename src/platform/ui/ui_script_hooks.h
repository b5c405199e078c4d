// The script driver's view of the widgets: what `find PATH` reports for each widget class (label text,
// sprite name, fill amount, colour, own and final alpha, visibility ...).
#pragma once

namespace slugger {

class ScriptRegistry;

void RegisterUiScriptHooks(ScriptRegistry& registry);

}  // namespace slugger
