/*
 * Ties the three consent component classes to string names; content refers to those strings, so
 * they must stay as they are even if a class is renamed.
 */
#include "screens/consent_components.h"

#include "platform/scene/component_registry.h"
#include "screens/gdpr_button.h"
#include "screens/gdpr_controller.h"
#include "screens/gdpr_link.h"

namespace slugger {

void RegisterConsentComponents(ComponentRegistry& registry) {
  registry.Register<GDPRController>("GDPRController");
  registry.Register<GDPRButton>("GDPRButton");
  registry.Register<GDPRLink>("GDPRLink");
}

}  // namespace slugger
