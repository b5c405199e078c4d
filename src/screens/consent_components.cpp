#include "screens/consent_components.h"

#include "platform/scene/component_registry.h"

namespace slugger {

void RegisterConsentComponents(ComponentRegistry& /*registry*/) {}

}  // namespace slugger
