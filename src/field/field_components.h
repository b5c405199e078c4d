// Registers the component classes of the play field under their class names, for content.
#pragma once

namespace slugger {

class ComponentRegistry;

void RegisterFieldComponents(ComponentRegistry& registry);

}  // namespace slugger
