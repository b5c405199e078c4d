// The component classes of the title's upgrade shop, registered by name for content.
#pragma once

namespace slugger {

class ComponentRegistry;

void RegisterShopComponents(ComponentRegistry& registry);

}  // namespace slugger
