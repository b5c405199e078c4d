/*
 * Reads and writes the player's progress, settings and money through the preference store and
 * tells listeners about some of the changes. Most setters write to the store at once, and those
 * with a signal raise it afterwards. The play count and the house-ad button time are different:
 * their setters change only a cache held for the run, and Save copies them into the store before
 * writing it to the device. Coins and upgrade prices pass through ReadAmount and WriteAmount,
 * which keep them at 0 or above.
 */
#include "core/user_data.h"

#include <optional>
#include <string>

#include "core/prefs_utility.h"
#include "core/saturating.h"
#include "platform/log/log.h"
#include "platform/prefs/prefs.h"

namespace slugger {
namespace {

// The two values read from the store once per run; empty until first read.
struct Cache {
  // An empty optional means "not read yet", which a stored count of 0 could not express.
  std::optional<int> playCount;
  std::optional<DateTime> timeOfPushedHouseAdButton;
};

// What the player data keeps beside the store for the run: the cache and the change events.
struct PlayerDataState {
  Cache cache;
  Signal<bool> onChangeMuteSetting;
  Signal<bool> onChangeMuteBGMSetting;
  Signal<int> onChangeCurrentLevel;
  Signal<int> onChangeCoins;
  Signal<int> onChangePowerLevel;
  Signal<int> onChangePowerPrice;
  Signal<int> onChangeEnergyLevel;
  Signal<int> onChangeEnergyPrice;
  Signal<int> onChangeOfflineLevel;
  Signal<int> onChangeOfflinePrice;
  Signal<int> onSelectCharaIndex;
  Signal<int> onSelectStadiumIndex;
};

// The state belongs to the store's run, so the cache and the listeners are kept together with the
// store they describe.
PlayerDataState& State() { return Prefs::Store().RunState<PlayerDataState>(); }

Cache& TheCache() { return State().cache; }

int ReadInt(std::string_view key, int def) { return PrefsUtility::LoadInt(key, def); }

void WriteInt(std::string_view key, int value, Signal<int>* changed = nullptr) {
  PrefsUtility::SaveInt(key, value);
  // Raised after the write, so a listener that reads the value back gets the new one. It is raised
  // on each write, even when the value is unchanged.
  if (changed) changed->Raise(value);
}

// Coins and prices are never below 0: a negative price would make a purchase add coins, and a negative
// balance (an old save, a hand-edited store) would take the next reward with it. A negative value read
// back is put right in the store at once, so it is logged once.
int ReadAmount(std::string_view key, int def) {
  const int value = ReadInt(key, def);
  if (value >= 0) return value;
  Log::Warning("UserData: " + std::string(key) + " held " + std::to_string(value) + "; clamped to 0");
  // Written without a signal, since this happens inside a read: listeners are not told of the
  // correction.
  PrefsUtility::SaveInt(key, 0);
  return 0;
}

void WriteAmount(std::string_view key, int value, Signal<int>* changed) {
  if (value < 0) {
    Log::Warning("UserData: " + std::string(key) + " set to " + std::to_string(value) + "; clamped to 0");
    // Clamped before WriteInt, so the store and the listeners both receive 0.
    value = 0;
  }
  WriteInt(key, value, changed);
}

}  // namespace

// These accessors hand out the same signals the setters raise, as Sink references into the run's
// state.
Sink<bool>& UserData::OnChangeMuteSetting() { return State().onChangeMuteSetting; }
Sink<bool>& UserData::OnChangeMuteBGMSetting() { return State().onChangeMuteBGMSetting; }
Sink<int>& UserData::OnChangeCurrentLevel() { return State().onChangeCurrentLevel; }
Sink<int>& UserData::OnChangeCoins() { return State().onChangeCoins; }
Sink<int>& UserData::OnChangePowerLevel() { return State().onChangePowerLevel; }
Sink<int>& UserData::OnChangePowerPrice() { return State().onChangePowerPrice; }
Sink<int>& UserData::OnChangeEnergyLevel() { return State().onChangeEnergyLevel; }
Sink<int>& UserData::OnChangeEnergyPrice() { return State().onChangeEnergyPrice; }
Sink<int>& UserData::OnChangeOfflineLevel() { return State().onChangeOfflineLevel; }
Sink<int>& UserData::OnChangeOfflinePrice() { return State().onChangeOfflinePrice; }
Sink<int>& UserData::OnSelectCharaIndex() { return State().onSelectCharaIndex; }
Sink<int>& UserData::OnSelectStadiumIndex() { return State().onSelectStadiumIndex; }

DateTime UserData::DefaultTimeOfPushedHouseAdButton() { return DateTime::Local(2000, 1, 1, 16, 32, 0); }

int UserData::PlayCount() {
  Cache& cache = TheCache();
  if (!cache.playCount) cache.playCount = ReadInt(PLAY_COUNT_KEY, 0);
  return *cache.playCount;
}

// Changes the cache only. The new count reaches the store in Save, and ForgetCache before that
// drops it.
void UserData::SetPlayCount(int value) { TheCache().playCount = value; }

DateTime UserData::TimeOfPushedHouseAdButton() {
  Cache& cache = TheCache();
  if (!cache.timeOfPushedHouseAdButton) {
    // The default is cached as well, so the store is asked once per run even when no time was ever
    // saved.
    cache.timeOfPushedHouseAdButton =
        PrefsUtility::LoadDateTime(TIME_OF_PUSHED_HOUSEAD_BUTTON_KEY, DefaultTimeOfPushedHouseAdButton());
  }
  return *cache.timeOfPushedHouseAdButton;
}

// Held in the cache until Save, like the play count.
void UserData::SetTimeOfPushedHouseAdButton(const DateTime& value) { TheCache().timeOfPushedHouseAdButton = value; }

bool UserData::IsMute() { return PrefsUtility::LoadBool(IS_MUTE_KEY, false); }

void UserData::SetIsMute(bool value) {
  PrefsUtility::SaveBool(IS_MUTE_KEY, value);
  State().onChangeMuteSetting.Raise(value);
}

// Music starts muted on a fresh install.
bool UserData::IsMuteBGM() { return PrefsUtility::LoadBool(IS_MUTE_BGM_KEY, true); }

void UserData::SetIsMuteBGM(bool value) {
  PrefsUtility::SaveBool(IS_MUTE_BGM_KEY, value);
  State().onChangeMuteBGMSetting.Raise(value);
}

bool UserData::IsVibrate() { return PrefsUtility::LoadBool(IS_VIBRATE_KEY, true); }

void UserData::SetIsVibrate(bool value) { PrefsUtility::SaveBool(IS_VIBRATE_KEY, value); }

// Levels start at 1 and are read as stored; the clamping to 0 applies to coins and prices only.
int UserData::CurrentLevel() { return ReadInt(KEY_LEVEL, 1); }
void UserData::SetCurrentLevel(int value) { WriteInt(KEY_LEVEL, value, &State().onChangeCurrentLevel); }

int UserData::NewEnemyIndex() { return ReadInt(KEY_NEW_ENEMY_INDEX, 0); }
void UserData::SetNewEnemyIndex(int value) { WriteInt(KEY_NEW_ENEMY_INDEX, value); }

int UserData::Coins() { return ReadAmount(KEY_COINS, 0); }
void UserData::SetCoins(int value) { WriteAmount(KEY_COINS, value, &State().onChangeCoins); }

int UserData::AddCoins(int value) {
  // Saturating keeps a large reward from wrapping: 2147483600 plus 100 stops at 2147483647. A
  // negative value takes coins away, and 30 minus 50 gives -20, which SetCoins stores as 0 with a
  // warning.
  const int balance = Saturating::Add(Coins(), value);
  SetCoins(balance);
  // Read back rather than returning balance, so the caller gets the clamped amount, along with
  // whatever a listener changed during the signal.
  return Coins();
}

int UserData::ScoreTotal() { return ReadInt(KEY_SCORE_TOTAL, 0); }
void UserData::SetScoreTotal(int value) { WriteInt(KEY_SCORE_TOTAL, value); }

int UserData::HighScore() { return ReadInt(KEY_HIGH_SCORE_ALL, 0); }
void UserData::SetHighScore(int value) { WriteInt(KEY_HIGH_SCORE_ALL, value); }

int UserData::HighScorePerBall() { return ReadInt(KEY_HIGH_SCORE_BALL, 0); }
void UserData::SetHighScorePerBall(int value) { WriteInt(KEY_HIGH_SCORE_BALL, value); }

int UserData::PowerLevel() { return ReadInt(KEY_POWER_LEVEL, 1); }
void UserData::SetPowerLevel(int value) { WriteInt(KEY_POWER_LEVEL, value, &State().onChangePowerLevel); }

// Until a price has been stored, this follows the base price, which is not written back.
// BasePrice() is an argument, so it is worked out on each call, even when a stored price is then
// used.
int UserData::PowerPrice() { return ReadAmount(KEY_POWER_PRICE, BasePrice()); }
void UserData::SetPowerPrice(int value) { WriteAmount(KEY_POWER_PRICE, value, &State().onChangePowerPrice); }

int UserData::EnergyLevel() { return ReadInt(KEY_ENERGY_LEVEL, 1); }
void UserData::SetEnergyLevel(int value) { WriteInt(KEY_ENERGY_LEVEL, value, &State().onChangeEnergyLevel); }

int UserData::EnergyPrice() { return ReadAmount(KEY_ENERGY_PRICE, BasePrice()); }
void UserData::SetEnergyPrice(int value) { WriteAmount(KEY_ENERGY_PRICE, value, &State().onChangeEnergyPrice); }

int UserData::OfflineLevel() { return ReadInt(KEY_OFFLINE_LEVEL, 1); }
void UserData::SetOfflineLevel(int value) { WriteInt(KEY_OFFLINE_LEVEL, value, &State().onChangeOfflineLevel); }

int UserData::OfflinePrice() { return ReadAmount(KEY_OFFLINE_PRICE, BasePrice()); }
void UserData::SetOfflinePrice(int value) { WriteAmount(KEY_OFFLINE_PRICE, value, &State().onChangeOfflinePrice); }

int UserData::CountPitcherBall() { return ReadInt(KEY_COUNT_PITCHER_BALL, 0); }
void UserData::SetCountPitcherBall(int value) { WriteInt(KEY_COUNT_PITCHER_BALL, value); }

// The default is -1 so that an absent key stays distinct from a stored index of 0.
int UserData::FreeUpMainButtonIndex() { return ReadInt(KEY_FREE_UP_MAIN_BUTTON_INDEX, -1); }
void UserData::SetFreeUpMainButtonIndex(int value) { WriteInt(KEY_FREE_UP_MAIN_BUTTON_INDEX, value); }

int UserData::CharaIndex() { return ReadInt(KEY_CURRENT_CHARA_INDEX, 0); }
// Raises the selection signal even when the same index is chosen again.
void UserData::SetCharaIndex(int value) { WriteInt(KEY_CURRENT_CHARA_INDEX, value, &State().onSelectCharaIndex); }

int UserData::CharaUnlockedIndex() { return ReadInt(KEY_CHARA_UNLOCKED_COUNT, 0); }
void UserData::SetCharaUnlockedIndex(int value) { WriteInt(KEY_CHARA_UNLOCKED_COUNT, value); }

int UserData::IsUnlockedAllSpecial() { return ReadInt(KEY_UNLOCKED_ALL_SPECIAL_CHARA, 0); }
void UserData::SetIsUnlockedAllSpecial(int value) { WriteInt(KEY_UNLOCKED_ALL_SPECIAL_CHARA, value); }

int UserData::StadiumIndex() { return ReadInt(KEY_CURRENT_STADIUM_INDEX, 0); }
void UserData::SetStadiumIndex(int value) { WriteInt(KEY_CURRENT_STADIUM_INDEX, value, &State().onSelectStadiumIndex); }

int UserData::StadiumUnlockedIndex() { return ReadInt(KEY_STADIUM_UNLOCKED_COUNT, 0); }
void UserData::SetStadiumUnlockedIndex(int value) { WriteInt(KEY_STADIUM_UNLOCKED_COUNT, value); }

int UserData::BasePrice() {
  // Cut toward zero. The tuning value is typed in by hand: a value no int can hold saturates, a NaN falls
  // back to the default, and a negative one is no price at all.
  const int price = Saturating::Truncate(PrefsUtility::LoadFloat(KEY_BASE_PRICE, DEFAULT_BASE_PRICE),
                                         static_cast<int>(DEFAULT_BASE_PRICE));
  // 99.9 gives 99, and -0.5 gives 0 without a warning because the cut comes first. Unlike
  // ReadAmount, a negative base price is left in the store, so the warning repeats on each read.
  if (price >= 0) return price;
  Log::Warning("UserData: " + std::string(KEY_BASE_PRICE) + " gives a price of " + std::to_string(price) +
               "; clamped to 0");
  return 0;
}

bool UserData::Save() {
  // The two cached values must go into the store before Store().Save(), or the device would keep
  // the old ones. The getters load a value not read yet, so saving writes back what was stored, or
  // the default on a fresh store.
  PrefsUtility::SaveInt(PLAY_COUNT_KEY, PlayCount());
  PrefsUtility::SaveDateTime(TIME_OF_PUSHED_HOUSEAD_BUTTON_KEY, TimeOfPushedHouseAdButton());
  if (Prefs::Store().Save()) {
    Log::Info("### UserData Save");
    return true;
  }
  // The store has logged why; the values stay in memory and the next save tries again.
  Log::Error("### UserData Save failed: the player data did not reach the device");
  return false;
}

// Replaces the cache alone, so listeners stay connected. The next read takes both values from the
// store again, and changes not yet saved are lost.
void UserData::ForgetCache() { TheCache() = Cache{}; }

}  // namespace slugger
