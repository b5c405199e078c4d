// Registers the animation module's component classes for content.
#pragma once

namespace slugger {

class ComponentRegistry;

void RegisterAnimComponents(ComponentRegistry& registry);

}  // namespace slugger
