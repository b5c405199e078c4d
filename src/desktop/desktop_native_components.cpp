/*
 * Ties the class name that content uses for a desktop panel to its component type.
 */
#include "desktop/desktop_native_components.h"

#include "desktop/desktop_native_panel.h"
#include "platform/scene/component_registry.h"

namespace slugger {

void RegisterDesktopNativeComponents(ComponentRegistry& registry) {
  registry.Register<DesktopNativePanel>("DesktopNativePanel");
}

}  // namespace slugger
