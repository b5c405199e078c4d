// AudioName: the names of every sound clip of the game. Callers name clips by these constants; the clips
// themselves are files of the same names in the music and sound-effect folders.
#pragma once

#include <array>
#include <string_view>

namespace slugger {

class AudioName {
 public:
  AudioName() = delete;

  // Music, started by the title screen.
  static constexpr std::string_view TOVARIX_BGM = "Tovarix_BGM";

  // The pitcher releases the ball.
  static constexpr std::string_view SE_THROW = "SE_Throw";
  // The bat swings.
  static constexpr std::string_view SE_SWING = "SE_Swing";
  // The bat meets the ball.
  static constexpr std::string_view SE_HIT = "SE_Hit";
  // A home run leaves the bat.
  static constexpr std::string_view SE_HIT_HOMERUN = "SE_Hit_homerun";
  // A flying ball strikes a building block.
  static constexpr std::string_view BUILDING_HIT = "Building_hit";
  // The energy-up notice after a hit.
  static constexpr std::string_view ENARGY_UP_HIT = "enargy_up_hit";
  // Plays with the energy-up notice of a home run.
  static constexpr std::string_view ENARGY_UP_HOMERUN = "enargy_up_homerun";
  // Plays with the energy-down notice of a strike or a foul.
  static constexpr std::string_view ENERGY_DOWN = "energy_down";
  // A results row that has a distance appears.
  static constexpr std::string_view RESULT_HIT = "Result_hit";
  // A results row without distance is shown.
  static constexpr std::string_view RESULT_EMPTY_SWING = "Result_empty_swing";
  // The total row of the results is shown.
  static constexpr std::string_view RESULT_TOTAL = "Result_total";
  // Coins fly in.
  static constexpr std::string_view SE_MONEY_2 = "SE_Money_2";
  // Shared by the level-up and unlock pop-ups, the special characters and the start of a power-up game.
  static constexpr std::string_view SE_LEVEL_UP = "SE_level_up";
  // An upgrade is bought.
  static constexpr std::string_view SE_STATUS_BTN = "SE_status_btn";
  // The power-up drink offer opens.
  static constexpr std::string_view POWERUPDRINK_POPUP = "powerupdrink_popup";
  // The start frame of a game.
  static constexpr std::string_view START = "start";
  // The versus animation.
  static constexpr std::string_view FIGHTING = "Fighting";
  // A new pitcher is announced.
  static constexpr std::string_view NEW_ENEMY = "new_enemy";

  // Every clip of the music folder, and of the sound-effect folder, in the order above.
  static constexpr std::array<std::string_view, 1> BGM_CLIPS = {TOVARIX_BGM};
  static constexpr std::array<std::string_view, 18> SE_CLIPS = {
      SE_THROW,      SE_SWING,          SE_HIT,      SE_HIT_HOMERUN, BUILDING_HIT,
      ENARGY_UP_HIT, ENARGY_UP_HOMERUN, ENERGY_DOWN, RESULT_HIT,     RESULT_EMPTY_SWING,
      RESULT_TOTAL,  SE_MONEY_2,        SE_LEVEL_UP, SE_STATUS_BTN,  POWERUPDRINK_POPUP,
      START,         FIGHTING,          NEW_ENEMY};
};

}  // namespace slugger
