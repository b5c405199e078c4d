// The component classes of the native stand-in that content may name (its panels).
#pragma once

namespace slugger {

class ComponentRegistry;

// Registers every component class of the native stand-in under its class name. The app calls this
// once; registering again changes nothing.
void RegisterStandInNativeComponents(ComponentRegistry& registry);

}  // namespace slugger
