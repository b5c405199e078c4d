/*
 * Registers the intro, the drink offer and its button by name; content refers to these strings, so
 * they must change together.
 */
#include "screens/start_frame_components.h"

#include "platform/scene/component_registry.h"
#include "screens/power_up_button_use.h"
#include "screens/power_up_quest.h"
#include "screens/start_frame.h"

namespace slugger {

void RegisterStartFrameComponents(ComponentRegistry& registry) {
  registry.Register<StartFrame>("StartFrame");
  registry.Register<PowerUpQuest>("PowerUpQuest");
  registry.Register<PowerUpButtonUse>("PowerUpButtonUse");
}

}  // namespace slugger
