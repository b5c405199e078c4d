#include "screens/start_frame_components.h"

#include "platform/scene/component_registry.h"

namespace slugger {

void RegisterStartFrameComponents(ComponentRegistry& /*registry*/) {}

}  // namespace slugger
