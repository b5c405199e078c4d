// The component classes of the level-up chain and the special characters, registered by name for content.
#pragma once

namespace slugger {

class ComponentRegistry;

void RegisterLevelUpComponents(ComponentRegistry& registry);

}  // namespace slugger
