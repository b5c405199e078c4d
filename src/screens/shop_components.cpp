/*
 * Ties each shop button class to the string that content knows it by; that string is the lookup
 * key, so renaming a class must leave it unchanged.
 */
#include "screens/shop_components.h"

#include "platform/scene/component_registry.h"
#include "screens/main_button_coin_offline.h"
#include "screens/main_button_energy_up.h"
#include "screens/main_button_item.h"
#include "screens/main_button_power_up.h"

namespace slugger {

void RegisterShopComponents(ComponentRegistry& registry) {
  registry.Register<MainButtonItem>("MainButtonItem");
  registry.Register<MainButtonPowerUp>("MainButtonPowerUp");
  registry.Register<MainButtonEnergyUp>("MainButtonEnergyUp");
  registry.Register<MainButtonCoinOffline>("MainButtonCoinOffline");
}

}  // namespace slugger
