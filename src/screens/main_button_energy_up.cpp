/*
 * Supplies the energy upgrade's row to the shared purchase logic: how to read and store its level
 * and price, and 1 as its rotation index.
 */
#include "screens/main_button_energy_up.h"

#include "core/user_data.h"
#include "native/analytics_key.h"

namespace slugger {

void MainButtonEnergyUp::Bind(Binder<MainButtonEnergyUp>& b) { BindBuyer(b); }

const MainButtonBuyer::Row& MainButtonEnergyUp::Describe() const {
  static const Row row{
      &UserData::EnergyLevel,        &UserData::SetEnergyLevel, &UserData::EnergyPrice, &UserData::SetEnergyPrice, 1,
      AdManager::RewardType::Energy, AnalyticsKey::ENERGY_LV,   "MainButtonEnergyUp"};
  return row;
}

}  // namespace slugger
