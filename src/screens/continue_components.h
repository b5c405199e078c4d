// The component classes of the continue offer, registered by name for content.
#pragma once

namespace slugger {

class ComponentRegistry;

void RegisterContinueComponents(ComponentRegistry& registry);

}  // namespace slugger
