// The component classes of the title screen, its settings and the new-pitcher announcement, registered by name for
// content.
#pragma once

namespace slugger {

class ComponentRegistry;

void RegisterTitleComponents(ComponentRegistry& registry);

}  // namespace slugger
