/*
 * Checks UserData, the typed access to the player's saved progress and settings, against the raw
 * preference store. Values such as coins, levels and prices are written by their setters at once,
 * and an event follows the write. The play counter and the time of the house ad button are
 * different: they are read once, kept in a cache and written only by Save(). The tests plant
 * values in the store to imitate old or damaged data, and call ForgetCache() to make the next read
 * go to the store again.
 */
#include "core/user_data.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "core/prefs_utility.h"
#include "platform/log/log.h"
#include "platform/prefs/prefs.h"
#include "support/test_services.h"

namespace slugger {
namespace {

class UserDataTest : public ::testing::Test {
 protected:

  TestServices _services;
  // Refers into _services, so the order of these two members matters.
  PrefStore& _store = _services.Store();
};

TEST_F(UserDataTest, FreshInstallReadsTheDefaults) {
  const std::vector<std::pair<const char*, std::function<int()>>> ints = {
      {"CurrentLevel", UserData::CurrentLevel},
      {"Coins", UserData::Coins},
      {"PowerLevel", UserData::PowerLevel},
      {"EnergyLevel", UserData::EnergyLevel},
      {"OfflineLevel", UserData::OfflineLevel},
      {"PowerPrice", UserData::PowerPrice},
      {"EnergyPrice", UserData::EnergyPrice},
      {"OfflinePrice", UserData::OfflinePrice},
      {"FreeUpMainButtonIndex", UserData::FreeUpMainButtonIndex},
      {"PlayCount", UserData::PlayCount},
      {"NewEnemyIndex", UserData::NewEnemyIndex},
      {"ScoreTotal", UserData::ScoreTotal},
      {"HighScore", UserData::HighScore},
      {"HighScorePerBall", UserData::HighScorePerBall},
      {"CountPitcherBall", UserData::CountPitcherBall},
      {"CharaIndex", UserData::CharaIndex},
      {"CharaUnlockedIndex", UserData::CharaUnlockedIndex},
      {"IsUnlockedAllSpecial", UserData::IsUnlockedAllSpecial},
      {"StadiumIndex", UserData::StadiumIndex},
      {"StadiumUnlockedIndex", UserData::StadiumUnlockedIndex}};
  // Lists only the defaults that differ from 0; the loop expects 0 for a name that is not found
  // here.
  const std::map<std::string, int> expected = {
      {"CurrentLevel", 1}, {"PowerLevel", 1},    {"EnergyLevel", 1},    {"OfflineLevel", 1},
      {"PowerPrice", 100}, {"EnergyPrice", 100}, {"OfflinePrice", 100}, {"FreeUpMainButtonIndex", -1}};
  for (const auto& [name, get] : ints) {
    const auto it = expected.find(name);
    EXPECT_EQ(get(), it == expected.end() ? 0 : it->second) << name;
  }
  EXPECT_TRUE(UserData::IsMuteBGM());
  EXPECT_FALSE(UserData::IsMute());
  EXPECT_TRUE(UserData::IsVibrate());
  const DateTime houseAd = UserData::TimeOfPushedHouseAdButton();
  EXPECT_EQ(houseAd.GetKind(), DateTime::Kind::Local);
  EXPECT_EQ(houseAd.ToIso8601(), "2000-01-01T16:32:00");
  // Reading the defaults writes nothing.
  EXPECT_FALSE(_store.HasKey(UserData::KEY_LEVEL));
  EXPECT_FALSE(_store.HasKey(UserData::PLAY_COUNT_KEY));
}

TEST_F(UserDataTest, EverySetterRaisesWithTheValueWrittenEvenWhenUnchanged) {
  // Written before the listener is attached, so the first 40 recorded below comes from setting the
  // same value again.
  UserData::SetCoins(40);
  std::vector<int> raised;
  ScopedSubscription coins = UserData::OnChangeCoins().Listen([&](int value) {
    EXPECT_EQ(UserData::Coins(), value);  // the store is written before the event
    raised.push_back(value);
  });
  UserData::SetCoins(UserData::Coins());
  UserData::SetCoins(41);
  coins.Reset();
  EXPECT_EQ(raised, (std::vector<int>{40, 41}));

  // The other events, each raised by its own setter.
  struct Case {
    // A reference, so that Listen reaches the event the setter raises and not a copy of it.
    Sink<int>& event;
    std::function<void(int)> set;
  };
  const std::vector<Case> cases = {{UserData::OnChangeCurrentLevel(), UserData::SetCurrentLevel},
                                   {UserData::OnChangePowerLevel(), UserData::SetPowerLevel},
                                   {UserData::OnChangePowerPrice(), UserData::SetPowerPrice},
                                   {UserData::OnChangeEnergyLevel(), UserData::SetEnergyLevel},
                                   {UserData::OnChangeEnergyPrice(), UserData::SetEnergyPrice},
                                   {UserData::OnChangeOfflineLevel(), UserData::SetOfflineLevel},
                                   {UserData::OnChangeOfflinePrice(), UserData::SetOfflinePrice},
                                   {UserData::OnSelectCharaIndex(), UserData::SetCharaIndex},
                                   {UserData::OnSelectStadiumIndex(), UserData::SetStadiumIndex}};
  for (size_t i = 0; i < cases.size(); ++i) {
    // Outside the values 7 to 15 set by the loop, so an event that stays silent fails the check.
    int got = -100;
    ScopedSubscription s = cases[i].event.Listen([&](int value) { got = value; });
    cases[i].set(static_cast<int>(i) + 7);
    s.Reset();
    EXPECT_EQ(got, static_cast<int>(i) + 7) << "case " << i;
  }

  std::vector<bool> mute, bgm;
  ScopedSubscription m = UserData::OnChangeMuteSetting().Listen([&](bool v) { mute.push_back(v); });
  ScopedSubscription b = UserData::OnChangeMuteBGMSetting().Listen([&](bool v) { bgm.push_back(v); });
  // Both calls write what a fresh store already reads as, and the events still have to come.
  UserData::SetIsMute(false);
  UserData::SetIsMuteBGM(true);
  m.Reset();
  b.Reset();
  EXPECT_EQ(mute, std::vector<bool>{false});
  EXPECT_EQ(bgm, std::vector<bool>{true});
}

TEST_F(UserDataTest, MuteIsStoredAsTheKeysNameOrEmptyText) {
  UserData::SetIsMute(true);
  EXPECT_EQ(_store.GetString("IS_MUTE_KEY", "?"), "IS_MUTE_KEY");
  EXPECT_TRUE(UserData::IsMute());
  UserData::SetIsMuteBGM(false);
  EXPECT_EQ(_store.GetString("IS_MUTE_BGM_KEY", "?"), "");
  EXPECT_FALSE(UserData::IsMuteBGM());  // a stored false, not the default true
  UserData::SetIsMute(false);
  EXPECT_EQ(_store.GetString("IS_MUTE_KEY", "?"), "");
  EXPECT_FALSE(UserData::IsMute());
}

TEST_F(UserDataTest, PricesStartFromTheBasePriceCutTowardZero) {
  // No price is stored yet, so all three are derived from this base price: 250.9 is cut to 250,
  // not rounded to 251.
  _store.SetFloat("Coin_B", 250.9f);
  EXPECT_EQ(UserData::PowerPrice(), 250);
  EXPECT_EQ(UserData::EnergyPrice(), 250);
  EXPECT_EQ(UserData::OfflinePrice(), 250);
  // Once a price is stored it no longer follows the base price; the other two still do.
  UserData::SetEnergyPrice(300);
  EXPECT_EQ(UserData::EnergyPrice(), 300);
  EXPECT_EQ(UserData::PowerPrice(), 250);

  // A hand-typed tuning value no int can hold saturates; NaN reads as the default.
  _store.SetFloat("Coin_B", 1e20f);
  EXPECT_EQ(UserData::PowerPrice(), std::numeric_limits<int>::max());
  _store.SetFloat("Coin_B", std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(UserData::PowerPrice(), 100);
}

TEST_F(UserDataTest, NegativeCoinsAndPricesAreLoggedAndClampedAndAddingCoinsStopsAtTheLimit) {
  Log::Capture log;
  // Written past the setters, as damaged data would be, so the clamp has to happen in the getters.
  _store.SetInt("KEY_COINS", -5);
  _store.SetInt("KEY_POWER_PRICE", -50);
  EXPECT_EQ(UserData::Coins(), 0);
  EXPECT_EQ(UserData::PowerPrice(), 0);
  // The default of 1 shows that a real 0 was written back and the key was not just removed.
  EXPECT_EQ(_store.GetInt("KEY_COINS", 1), 0) << "put right in the store, so it is logged once";
  EXPECT_TRUE(log.Contains("KEY_COINS held -5; clamped to 0"));
  EXPECT_TRUE(log.Contains("KEY_POWER_PRICE held -50; clamped to 0"));
  UserData::SetEnergyPrice(-1);
  EXPECT_EQ(UserData::EnergyPrice(), 0);
  EXPECT_TRUE(log.Contains("KEY_ENERGY_PRICE set to -1; clamped to 0"));
  // With no stored price the getter falls back to the base price, which is negative here.
  _store.DeleteKey("KEY_OFFLINE_PRICE");
  _store.SetFloat("Coin_B", -30.0f);
  EXPECT_EQ(UserData::OfflinePrice(), 0) << "a negative base price is no price either";

  UserData::SetCoins(2147483600);
  // 2147483600 + 433 stops at 2147483647. Taking off 100 leaves 2147483547, and adding the lowest
  // int would then give -101, which is clamped to 0.
  EXPECT_EQ(UserData::AddCoins(433), std::numeric_limits<int>::max());
  EXPECT_EQ(UserData::AddCoins(-100), std::numeric_limits<int>::max() - 100);
  EXPECT_EQ(UserData::AddCoins(std::numeric_limits<int>::min()), 0);
}

TEST_F(UserDataTest, CachedValuesReachTheStoreOnlyAtSave) {
  _store.SetInt("PLAY_COUNT_KEY", 4);
  EXPECT_EQ(UserData::PlayCount(), 4);
  // Changed behind the cache: the getter must go on answering 4.
  _store.SetInt("PLAY_COUNT_KEY", 9);  // read once per run
  EXPECT_EQ(UserData::PlayCount(), 4);
  UserData::SetPlayCount(5);
  const DateTime pressed = DateTime::Local(2024, 3, 9, 8, 15, 0);
  UserData::SetTimeOfPushedHouseAdButton(pressed);
  // The setter changed only the cache, so the store still holds the planted 9 until Save()
  // replaces it with 5.
  EXPECT_EQ(_store.GetInt("PLAY_COUNT_KEY"), 9);
  EXPECT_FALSE(_store.HasKey("TIME_OF_PUSHED_HOUSEAD_BUTTON_KEY"));

  Log::Capture log;
  UserData::Save();
  EXPECT_EQ(_store.GetInt("PLAY_COUNT_KEY"), 5);
  EXPECT_EQ(PrefsUtility::LoadDateTime("TIME_OF_PUSHED_HOUSEAD_BUTTON_KEY", DateTime()), pressed);
  EXPECT_TRUE(log.ContainsExactly("### UserData Save"));

  // Without this the next reads would come from the cache and prove nothing about what was saved.
  UserData::ForgetCache();
  EXPECT_EQ(UserData::PlayCount(), 5);
  EXPECT_EQ(UserData::TimeOfPushedHouseAdButton(), pressed);
}

TEST_F(UserDataTest, SaveWithNothingReadWritesTheDefaults) {
  // Nothing has been read or set before, so Save() has to supply the defaults itself. The -1 below
  // tells a stored 0 from a missing key.
  UserData::Save();
  EXPECT_EQ(_store.GetInt("PLAY_COUNT_KEY", -1), 0);
  EXPECT_EQ(PrefsUtility::LoadDateTime("TIME_OF_PUSHED_HOUSEAD_BUTTON_KEY", DateTime()),
            UserData::DefaultTimeOfPushedHouseAdButton());
}

// Uses no fixture, because it needs its own store on a path that cannot be opened. /dev/null is a
// device and not a directory, so no file can exist below it.
TEST(UserDataFileTest, SaveFailureIsLoggedAsAFailure) {
  Log::Capture log;
  PrefStore store("/dev/null/prefs.sqlite3");  // a place no file can be made: the store refuses to save
  Prefs::Use use(store);
  UserData::Save();
  // The usual line stands for a completed save and must not appear next to the failure.
  EXPECT_FALSE(log.ContainsExactly("### UserData Save"));
  EXPECT_TRUE(log.Contains("UserData Save failed"));
}

}  // namespace
}  // namespace slugger
