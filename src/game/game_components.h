// Registers the component classes of the game control under their class names, for content.
#pragma once

namespace slugger {

class ComponentRegistry;

void RegisterGameComponents(ComponentRegistry& registry);

}  // namespace slugger
