#include "screens/offline_components.h"

#include "platform/scene/component_registry.h"

namespace slugger {

void RegisterOfflineComponents(ComponentRegistry& /*registry*/) {}

}  // namespace slugger
