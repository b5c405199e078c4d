// AnalyticsKey: the analytics event keys the game reports and the rule for its level keys. Placeholders
// are filled with FormatText; a level key goes out only for the levels IsReportedLevel admits.
#pragma once

#include <string_view>

namespace slugger {

class AnalyticsKey {
 public:
  AnalyticsKey() = delete;

  static constexpr std::string_view GAME_PLAY_COUNT = "GamePlayCount";
  static constexpr std::string_view FIRST_PLAY_COUNT = "FirstPlayCount";
  // Level keys, filled with the level reached.
  static constexpr std::string_view PLAYER_LV = "PlayerLV_{0}";
  static constexpr std::string_view POWER_LV = "POWER_LV{0}";
  static constexpr std::string_view ENERGY_LV = "ENERGY_LV{0}";
  static constexpr std::string_view OFFLINE_LV = "OFFLINE_LV{0}";
  // Filled with the newly unlocked character index.
  static constexpr std::string_view SKIN = "Skin_{0}";
  static constexpr std::string_view RESULT_X3_BUTTON_IMP = "Result_x3Button_imp";
  static constexpr std::string_view RESULT_X3_BUTTON_TAP = "Result_x3Button_tap";
  static constexpr std::string_view OFFLINE_REWARD_IMP = "OfflineReward_imp";
  static constexpr std::string_view OFFLINE_REWARD_TAP = "OfflineReward_tap";
  static constexpr std::string_view POWER_UP_IMP = "PowerUp_imp";
  static constexpr std::string_view POWER_UP_TAP = "PowerUp_tap";
  // The third channel's one key, filled with the play count.
  static constexpr std::string_view LEVEL_CLEARED = "level{0}_Cleared";

  // Every level below 50, then the tens up to 100; nothing above.
  static constexpr bool IsReportedLevel(int level) { return level < 50 || (level <= 100 && level % 10 == 0); }
};

}  // namespace slugger
