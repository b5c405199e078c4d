// The script driver's view of core/: the "user" (every player-data property), "run" (MainManager's
// run-wide values) and "cache" (the result cache) parts of `state`, and the command
// `user set PROPERTY VALUE`, which goes through the property's setter so caches and change events behave
// as in play.
#pragma once

namespace slugger {

class ScriptRegistry;

void RegisterCoreScriptHooks(ScriptRegistry& registry);

}  // namespace slugger
