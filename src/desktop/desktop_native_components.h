// The component classes of the desktop native side that content may name (its panels).
#pragma once

namespace slugger {

class ComponentRegistry;

// Registers every component class of the desktop native side under its class name. The app calls this
// once; registering again changes nothing.
void RegisterDesktopNativeComponents(ComponentRegistry& registry);

}  // namespace slugger
