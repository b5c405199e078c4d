#include "screens/picker_components.h"

#include "platform/scene/component_registry.h"

namespace slugger {

void RegisterPickerComponents(ComponentRegistry& /*registry*/) {}

}  // namespace slugger
