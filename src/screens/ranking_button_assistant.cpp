/*
 * Opens the leaderboard on a tap; the base click comes first, so it runs even when there is no
 * RankingManager.
 */
#include "screens/ranking_button_assistant.h"

#include "native/ranking_manager.h"
#include "platform/log/log.h"

namespace slugger {

void RankingButtonAssistant::OnClick() {
  ButtonAssistant::OnClick();
  RankingManager* ranking = RankingManager::Instance();
  if (ranking == nullptr) {
    Log::Error("RankingButtonAssistant: no RankingManager to open the leaderboard with");
    return;
  }
  ranking->ShowLeaderBoard();
}

}  // namespace slugger
