// The script driver's view of the render components: what `find PATH` reports for a 3D text (its text and
// colour), a mesh renderer (colour, enabled, shadow set), a particle system (playing, count) and a trail.
#pragma once

namespace slugger {

class ScriptRegistry;

void RegisterRenderScriptHooks(ScriptRegistry& registry);

}  // namespace slugger
