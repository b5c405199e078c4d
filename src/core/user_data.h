// UserData: the one place that knows the keys, defaults and change events of the player's progress in the
// preference store. Every other class reads and writes progress through these properties.
//
// Contracts:
// - Getters of plain values read the store on every call; setters write the store's memory at once and
//   then raise their event with the new value, every time, changed or not.
// - PlayCount and TimeOfPushedHouseAdButton are read from the store a single time per run and kept in memory;
//   their setters change only that cache, and they reach the store only at Save (application pause and
//   quit). A change made without a later Save is lost with the process.
// - Coins and the three prices are never below 0: a negative value read or written is logged and
//   clamped to 0 (a negative price would make buying add coins).
// - The two cached values and the events belong to the installed preference store, the store of the run:
//   a second game in the process (or the next test) starts with fresh caches and no subscriber of the
//   first. The events outlive scenes: scene components subscribe bound to themselves, so a destroyed
//   subscriber is skipped, never called.
// Main thread only.
#pragma once

#include <string_view>

#include "platform/device/date_time.h"
#include "platform/event/event.h"

namespace slugger {

class UserData {
 public:
  UserData() = delete;

  static constexpr std::string_view PLAY_COUNT_KEY = "PLAY_COUNT_KEY";
  static constexpr std::string_view IS_MUTE_KEY = "IS_MUTE_KEY";
  static constexpr std::string_view IS_MUTE_BGM_KEY = "IS_MUTE_BGM_KEY";
  static constexpr std::string_view IS_VIBRATE_KEY = "IS_VIBRATE_KEY";
  static constexpr std::string_view TIME_OF_PUSHED_HOUSEAD_BUTTON_KEY = "TIME_OF_PUSHED_HOUSEAD_BUTTON_KEY";
  static constexpr std::string_view KEY_LEVEL = "KEY_LEVEL";
  static constexpr std::string_view KEY_NEW_ENEMY_INDEX = "KEY_NEW_ENEMY_INDEX";
  static constexpr std::string_view KEY_COINS = "KEY_COINS";
  static constexpr std::string_view KEY_SCORE_TOTAL = "KEY_SCORE_TOTAL";
  static constexpr std::string_view KEY_HIGH_SCORE_ALL = "KEY_HIGH_SCORE_ALL";
  static constexpr std::string_view KEY_HIGH_SCORE_BALL = "KEY_HIGH_SCORE_BALL";
  static constexpr std::string_view KEY_POWER_LEVEL = "KEY_POWER_LEVEL";
  static constexpr std::string_view KEY_POWER_PRICE = "KEY_POWER_PRICE";
  static constexpr std::string_view KEY_ENERGY_LEVEL = "KEY_ENERGY_LEVEL";
  static constexpr std::string_view KEY_ENERGY_PRICE = "KEY_ENERGY_PRICE";
  static constexpr std::string_view KEY_OFFLINE_LEVEL = "KEY_OFFLINE_LEVEL";
  static constexpr std::string_view KEY_OFFLINE_PRICE = "KEY_OFFLINE_PRICE";
  static constexpr std::string_view KEY_COUNT_PITCHER_BALL = "KEY_COUNT_PITCHER_BALL";
  static constexpr std::string_view KEY_FREE_UP_MAIN_BUTTON_INDEX = "KEY_FREE_UP_MAIN_BUTTON_INDEX";
  static constexpr std::string_view KEY_CURRENT_CHARA_INDEX = "KEY_CURRENT_CHARA_INDEX";
  static constexpr std::string_view KEY_CHARA_UNLOCKED_COUNT = "KEY_CHARA_UNLOCKED_COUNT";
  static constexpr std::string_view KEY_UNLOCKED_ALL_SPECIAL_CHARA = "KEY_UNLOCKED_ALL_SPECIAL_CHARA";
  static constexpr std::string_view KEY_CURRENT_STADIUM_INDEX = "KEY_CURRENT_STADIUM_INDEX";
  static constexpr std::string_view KEY_STADIUM_UNLOCKED_COUNT = "KEY_STADIUM_UNLOCKED_COUNT";
  // The tuning value the three upgrade prices start from, and its default.
  static constexpr std::string_view KEY_BASE_PRICE = "Coin_B";
  static constexpr float DEFAULT_BASE_PRICE = 100.0f;

  // The house-advert time a fresh install reads: 2000-01-01 16:32:00 local.
  static DateTime DefaultTimeOfPushedHouseAdButton();

  // Cached; see the contracts above.
  static int PlayCount();
  static void SetPlayCount(int value);
  static DateTime TimeOfPushedHouseAdButton();
  static void SetTimeOfPushedHouseAdButton(const DateTime& value);

  static bool IsMute();
  static void SetIsMute(bool value);
  static bool IsMuteBGM();
  static void SetIsMuteBGM(bool value);
  static bool IsVibrate();
  static void SetIsVibrate(bool value);

  static int CurrentLevel();
  static void SetCurrentLevel(int value);
  static int NewEnemyIndex();
  static void SetNewEnemyIndex(int value);
  static int Coins();
  static void SetCoins(int value);
  // Adds value to the balance, stopping at the int limits (and at 0); returns the stored balance.
  static int AddCoins(int value);
  static int ScoreTotal();
  static void SetScoreTotal(int value);
  static int HighScore();
  static void SetHighScore(int value);
  static int HighScorePerBall();
  static void SetHighScorePerBall(int value);
  static int PowerLevel();
  static void SetPowerLevel(int value);
  static int PowerPrice();
  static void SetPowerPrice(int value);
  static int EnergyLevel();
  static void SetEnergyLevel(int value);
  static int EnergyPrice();
  static void SetEnergyPrice(int value);
  static int OfflineLevel();
  static void SetOfflineLevel(int value);
  static int OfflinePrice();
  static void SetOfflinePrice(int value);
  static int CountPitcherBall();
  static void SetCountPitcherBall(int value);
  static int FreeUpMainButtonIndex();
  static void SetFreeUpMainButtonIndex(int value);
  static int CharaIndex();
  static void SetCharaIndex(int value);
  static int CharaUnlockedIndex();
  static void SetCharaUnlockedIndex(int value);
  // Stored as 1 (every special character claimed) or 0.
  static int IsUnlockedAllSpecial();
  static void SetIsUnlockedAllSpecial(int value);
  static int StadiumIndex();
  static void SetStadiumIndex(int value);
  static int StadiumUnlockedIndex();
  static void SetStadiumUnlockedIndex(int value);

  // The price an upgrade costs when its price key is absent: "Coin_B" cut toward zero.
  static int BasePrice();

  // Writes the two cached values (loading or defaulting them first), saves the store to the device and
  // logs a line. False when the store could not be written (it has logged why).
  static bool Save();

  // Forgets the two cached values, as a new process starts without them: the next reads load them from
  // the store again. The game never calls this; tests and tools that simulate a restart on the same
  // store do (a new store starts without them anyway).
  static void ForgetCache();

  static Sink<bool>& OnChangeMuteSetting();
  static Sink<bool>& OnChangeMuteBGMSetting();
  static Sink<int>& OnChangeCurrentLevel();
  static Sink<int>& OnChangeCoins();
  static Sink<int>& OnChangePowerLevel();
  static Sink<int>& OnChangePowerPrice();
  static Sink<int>& OnChangeEnergyLevel();
  static Sink<int>& OnChangeEnergyPrice();
  static Sink<int>& OnChangeOfflineLevel();
  static Sink<int>& OnChangeOfflinePrice();
  static Sink<int>& OnSelectCharaIndex();
  static Sink<int>& OnSelectStadiumIndex();
};

}  // namespace slugger
