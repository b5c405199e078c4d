/*
 * Supplies the offline upgrade's row to the shared purchase logic. The row is a function-local
 * static, built on the first call and shared by all instances, so the returned reference stays
 * valid; 2 is its rotation index.
 */
#include "screens/main_button_coin_offline.h"

#include "core/user_data.h"
#include "native/analytics_key.h"

namespace slugger {

void MainButtonCoinOffline::Bind(Binder<MainButtonCoinOffline>& b) { BindBuyer(b); }

const MainButtonBuyer::Row& MainButtonCoinOffline::Describe() const {
  static const Row row{&UserData::OfflineLevel,
                       &UserData::SetOfflineLevel,
                       &UserData::OfflinePrice,
                       &UserData::SetOfflinePrice,
                       2,
                       AdManager::RewardType::Offline,
                       AnalyticsKey::OFFLINE_LV,
                       "MainButtonCoinOffline"};
  return row;
}

}  // namespace slugger
