/*
 * Makes the panel class known to the registry, so that content can create it by name.
 */
#include "standin/stand_in_native_components.h"

#include "standin/stand_in_native_panel.h"
#include "platform/scene/component_registry.h"

namespace slugger {

void RegisterStandInNativeComponents(ComponentRegistry& registry) {
  registry.Register<StandInNativePanel>("StandInNativePanel");
}

}  // namespace slugger
