// The component classes of core/ and services/ that content and the native bridge may name.
#pragma once

namespace slugger {

class ComponentRegistry;

// Registers MainManager and SceneNavigator under their class names. The app calls this once.
void RegisterCoreComponents(ComponentRegistry& registry);

}  // namespace slugger
