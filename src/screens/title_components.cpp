#include "screens/title_components.h"

#include "platform/scene/component_registry.h"

namespace slugger {

void RegisterTitleComponents(ComponentRegistry& /*registry*/) {}

}  // namespace slugger
