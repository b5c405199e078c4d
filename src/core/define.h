// Define: the game-wide constants and name tables (character and pitcher asset names, balls per game,
// power per upgrade level, unlock limits, the special-character key pattern, the tall-screen offset) and
// two small helpers: the tall-screen test and hexadecimal colour parsing.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/scene/color.h"

namespace slugger {

class Define {
 public:
  Define() = delete;

  // How far down, in interface units, elements at the top of the screen move on tall screens.
  static constexpr float IPHONE_X_TOP_Y = 70.0f;
  static constexpr int TOTAL_ENEMY = 9;
  static constexpr int ACTIVE_BALL = 5;
  static constexpr float POWER_PER_LEVEL = 0.4f;
  // The stored int is 1 once the special character is claimed; {0} is its character index in decimal.
  static constexpr std::string_view KEY_SPECIAL_CHARA_UNLOCKED = "KEY_SPECIAL_CHARA_{0}_UNLOCKED";
  // Character indices up to this one unlock with levels (index i at level i + 1); above it are the
  // special characters.
  static constexpr int MAX_LV_CHARA_IDX = 26;
  static constexpr int MAX_STADIUM_IDX = 5;
  // The stadium limit while the run-wide recording mode is on.
  static constexpr int MAX_STADIUM_IDX_VIDEO = 6;

  // Asset names of the character models ("Prefabs/Chara/{0}"), by character index.
  static constexpr std::array<std::string_view, 36> CHARA_NAME_LIST = {
      "Char_C",      "Char_A",        "Char_D",
      "Char_B",      "06_panda",      "04_ramenman",
      "01_zumboman", "05_monk",       "02_old_zumboman",
      "03_zumbocat", "char_H",        "07_sumo",
      "08_ninja",    "09_luchalibre", "13_army",
      "12_muaythai", "11_lampspirit", "10_ironmanfake",
      "c19",         "c20",           "c21",
      "c22",         "c23",           "c24",
      "c25",         "c26",           "c27",
      "Special_1",   "Special_2",     "Special_3",
      "Special_4",   "Special_5",     "Special_6",
      "Special_7",   "Special_8",     "Special_9"};
  // Pitcher asset names, indexed by pitcher number - 1: pitcher k uses the model "Prefabs/Enemy/enemy0{name}"
  // and the picture "vs_enemy_{name}.png", so pitcher 4 is enemy09 and pitcher 9 is enemy06.
  static constexpr std::array<std::string_view, TOTAL_ENEMY> ENEMY_NAME_LIST = {"1", "2", "3", "9", "4",
                                                                                "8", "5", "7", "6"};

  // The preference key of a claimed special character.
  static std::string SpecialCharaUnlockedKey(int charaIndex);

  // True when the screen is taller than twice its width (strictly). The first form asks the device.
  static bool IsIphoneX();
  static bool IsIphoneX(int screenWidth, int screenHeight);

  // "#RRGGBB", "RRGGBB", "0xRRGGBB" or with a fourth byte of alpha ("#RRGGBBAA"); without exactly eight
  // digits after stripping "0x" and "#", alpha is 1. A text whose first six characters are not hex digits
  // is logged and gives opaque white.
  static Color HexToColor(std::string_view hex);
};

}  // namespace slugger
