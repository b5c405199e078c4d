// The component classes of carrying progress (the settings panel's two buttons and the question dialog),
// registered by name for content.
#pragma once

namespace slugger {

class ComponentRegistry;

void RegisterProgressComponents(ComponentRegistry& registry);

}  // namespace slugger
