// The play field's part of the script driver: the "flags" and "ball" sections of `state`.
#pragma once

namespace slugger {

class ScriptRegistry;

void RegisterFieldScriptHooks(ScriptRegistry& registry);

}  // namespace slugger
