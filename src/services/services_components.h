// The component classes of services/ (and the camera state they size) that content may name.
#pragma once

namespace slugger {

class ComponentRegistry;

// Registers every component class of services/ under its class name, and Camera. The app calls this
// once.
void RegisterServicesComponents(ComponentRegistry& registry);

}  // namespace slugger
