// The component classes of the versus intro and the power-up drink offer, registered by name for content.
#pragma once

namespace slugger {

class ComponentRegistry;

void RegisterStartFrameComponents(ComponentRegistry& registry);

}  // namespace slugger
