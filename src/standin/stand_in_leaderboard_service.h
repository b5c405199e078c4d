// StandInLeaderboardService: the native stand-in's leaderboard, this device's best distances kept in
// "leaderboard.json". Opening it first enters the player's best distance from the preference the settings
// name; a reported score is entered too. With panels it is a panel of rows, otherwise one log line.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "standin/stand_in_leaderboard_book.h"
#include "standin/stand_in_native_host.h"

namespace slugger {

class StandInLeaderboardService {
 public:
  explicit StandInLeaderboardService(StandInNativeHost& host);

  void ShowLeaderBoard();
  void ReportScore(int32_t ranking, int32_t score);

 private:
  void EnterScore(int score, std::string_view from);
  void ShowPanel();
  std::string Rows() const;

  StandInNativeHost& _host;
  StandInLeaderboardBook _book;
  Ref<StandInNativePanel> _panel;
};

}  // namespace slugger
