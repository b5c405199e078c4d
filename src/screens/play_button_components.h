// The component classes of the play screen's retry and home buttons and the tap hint, registered by name for content.
#pragma once

namespace slugger {

class ComponentRegistry;

void RegisterPlayButtonComponents(ComponentRegistry& registry);

}  // namespace slugger
