// RankingButtonAssistant: the leaderboard button: a tap opens the leaderboard.
#pragma once

#include "services/button_assistant.h"

namespace slugger {

class RankingButtonAssistant : public ButtonAssistant {
 public:
  // After the base: RankingManager::ShowLeaderBoard (logged when there is no RankingManager).
  void OnClick() override;
};

}  // namespace slugger
