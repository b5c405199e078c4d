/*
 * Binds each class to a literal string, so renaming a class leaves its registered name unchanged.
 */
#include "core/core_components.h"

#include "core/main_manager.h"
#include "platform/scene/component_registry.h"
#include "services/scene_navigator.h"

namespace slugger {

void RegisterCoreComponents(ComponentRegistry& registry) {
  registry.Register<MainManager>("MainManager");
  registry.Register<SceneNavigator>("SceneNavigator");
}

}  // namespace slugger
