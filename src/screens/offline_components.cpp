/*
 * Maps two names to component classes, so content can refer to them without the C++ types.
 */
#include "screens/offline_components.h"

#include "platform/scene/component_registry.h"
#include "screens/offline_reward_button_coinx3.h"
#include "screens/offline_reward_manager.h"

namespace slugger {

// Each string must match the name content uses.
void RegisterOfflineComponents(ComponentRegistry& registry) {
  registry.Register<OfflineRewardManager>("OfflineRewardManager");
  registry.Register<OfflineRewardButtonCoinx3>("OfflineRewardButtonCoinx3");
}

}  // namespace slugger
