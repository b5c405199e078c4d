/*
 * Binds three play-screen classes to the strings content finds them by, so each string must stay
 * in step with the content.
 */
#include "screens/play_button_components.h"

#include "platform/scene/component_registry.h"
#include "screens/game_button_retry.h"
#include "screens/help_object2.h"
#include "screens/home_button.h"

namespace slugger {

void RegisterPlayButtonComponents(ComponentRegistry& registry) {
  registry.Register<GameButtonRetry>("GameButtonRetry");
  registry.Register<HomeButton>("HomeButton");
  registry.Register<HelpObject2>("HelpObject2");
}

}  // namespace slugger
