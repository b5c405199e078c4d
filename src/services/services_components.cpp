/*
 * Ties component classes to the strings by which content names them.
 */
#include "services/services_components.h"

#include "platform/render/camera.h"
#include "platform/scene/component_registry.h"
#include "services/bgm_manager.h"
#include "services/button_assistant.h"
#include "services/button_scale_animation.h"
#include "services/camera_size_adjuster.h"
#include "services/help_button_assistant.h"
#include "services/localization_object.h"
#include "services/scene_navigator.h"
#include "services/se_manager.h"
#include "services/top_bar_iphone_x.h"
#include "services/ui_position_adjuster.h"
#include "services/ui_scale_adjuster.h"

namespace slugger {

// Each string is written out by hand, so renaming a class does not change its registered name;
// content that uses the old name depends on the string staying as it is.
void RegisterServicesComponents(ComponentRegistry& registry) {
  // The renderer draws with it; it is registered here until the renderer has a module of its own.
  registry.Register<Camera>("Camera");

  registry.Register<SceneNavigator>("SceneNavigator");
  registry.Register<SEManager>("SEManager");
  registry.Register<BGMManager>("BGMManager");

  // TopBarIphoneX looks for a UIPositionAdjuster on its elements and hands it the notch shift; the
  // other classes here need no such partner from it.
  registry.Register<UIPositionAdjuster>("UIPositionAdjuster");
  registry.Register<UIScaleAdjuster>("UIScaleAdjuster");
  registry.Register<CameraSizeAdjuster>("CameraSizeAdjuster");
  registry.Register<TopBarIphoneX>("TopBarIphoneX");

  registry.Register<ButtonAssistant>("ButtonAssistant");
  registry.Register<HelpButtonAssistant>("HelpButtonAssistant");
  registry.Register<ButtonScaleAnimation>("ButtonScaleAnimation");
  registry.Register<LocalizationObject>("LocalizationObject");
}

}  // namespace slugger
