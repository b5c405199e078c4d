/*
 * Links the results panel, its rows, both claim buttons and the coin classes to the strings
 * content names them by. CoinRewardManager is not tied to the results alone: OfflineRewardManager
 * holds a reference to one as well.
 */
#include "screens/result_components.h"

#include "platform/scene/component_registry.h"
#include "screens/coin_manager.h"
#include "screens/coin_reward_manager.h"
#include "screens/new_result_manager.h"
#include "screens/result_get_coin.h"
#include "screens/result_get_coin_x3.h"
#include "screens/result_row.h"

namespace slugger {

void RegisterResultComponents(ComponentRegistry& registry) {
  registry.Register<NewResultManager>("NewResultManager");
  registry.Register<ResultRow>("ResultRow");
  registry.Register<ResultGetCoin>("ResultGetCoin");
  registry.Register<ResultGetCoinX3>("ResultGetCoinX3");
  registry.Register<CoinRewardManager>("CoinRewardManager");
  registry.Register<CoinManager>("CoinManager");
}

}  // namespace slugger
