// The component classes of platform/ui that content may name.
#pragma once

namespace slugger {

class ComponentRegistry;

// Registers every component class of platform/ui under its class name. The app calls this once.
void RegisterUiComponents(ComponentRegistry& registry);

}  // namespace slugger
