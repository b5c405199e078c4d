// The script driver's view of the game control, the "game" part of `state`: the game manager's state,
// distances and last result, and what the level display and the balls-and-energy panel show.
#pragma once

namespace slugger {

class ScriptRegistry;

void RegisterGameScriptHooks(ScriptRegistry& registry);

}  // namespace slugger
