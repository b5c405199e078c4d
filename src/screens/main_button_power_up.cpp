/*
 * Supplies the data row for the power upgrade, from which the shared buyer code works.
 */
#include "screens/main_button_power_up.h"

#include "core/user_data.h"
#include "native/analytics_key.h"

namespace slugger {

void MainButtonPowerUp::Bind(Binder<MainButtonPowerUp>& b) { BindBuyer(b); }

const MainButtonBuyer::Row& MainButtonPowerUp::Describe() const {
  // Static, so the returned reference stays valid after the call.
  static const Row row{
      &UserData::PowerLevel,        &UserData::SetPowerLevel, &UserData::PowerPrice, &UserData::SetPowerPrice, 0,
      AdManager::RewardType::Power, AnalyticsKey::POWER_LV,   "MainButtonPowerUp"};
  return row;
}

}  // namespace slugger
