// Registers the physics component classes under the names content uses.
#pragma once

namespace slugger {

class ComponentRegistry;

void RegisterPhysicsComponents(ComponentRegistry& registry);

}  // namespace slugger
