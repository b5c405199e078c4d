/*
 * Registers the continue offer's panel and its two buttons under the exact strings content asks
 * for, which must not change along with the class names.
 */
#include "screens/continue_components.h"

#include "platform/scene/component_registry.h"
#include "screens/button_no_thanks.h"
#include "screens/continue_button.h"
#include "screens/continue_manager.h"

namespace slugger {

void RegisterContinueComponents(ComponentRegistry& registry) {
  registry.Register<ContinueManager>("ContinueManager");
  registry.Register<ContinueButton>("ContinueButton");
  registry.Register<ButtonNoThanks>("ButtonNoThanks");
}

}  // namespace slugger
