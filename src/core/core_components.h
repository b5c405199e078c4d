// The component classes of core/ that content and the native bridge may name.
#pragma once

namespace slugger {

class ComponentRegistry;

// Registers MainManager under its class name. The app calls this once.
void RegisterCoreComponents(ComponentRegistry& registry);

}  // namespace slugger
