// The script driver's view of the title: the command `play`, which does what the title's Play does
// (start a game, or first announce a new pitcher), and is refused as the button would be.
#pragma once

namespace slugger {

class ScriptRegistry;

void RegisterTitleScriptHooks(ScriptRegistry& registry);

}  // namespace slugger
