// The component classes of the results screen and its coins, registered by name for content.
#pragma once

namespace slugger {

class ComponentRegistry;

void RegisterResultComponents(ComponentRegistry& registry);

}  // namespace slugger
