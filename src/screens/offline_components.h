// The component classes of the offline earnings offer, registered by name for content.
#pragma once

namespace slugger {

class ComponentRegistry;

void RegisterOfflineComponents(ComponentRegistry& registry);

}  // namespace slugger
