// The component classes of the privacy consent dialog, registered by name for content.
#pragma once

namespace slugger {

class ComponentRegistry;

void RegisterConsentComponents(ComponentRegistry& registry);

}  // namespace slugger
