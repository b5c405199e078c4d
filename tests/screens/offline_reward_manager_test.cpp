// The offline earnings pop-up as the game's content lays it out, over a play scene waiting on the title:
// each case goes to the background (which saves the moment), moves the device clock and comes back, the
// way a player leaves the game and returns. Amounts, the threshold and the cap, the plain and the video
// claims, an offer that grows while it waits, a clock set back, a stored moment that is not one, the
// coin layout of long amounts, and the stored moment's text under other zones and locales.
#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <limits>
#include <string>

#include "core/common_define.h"
#include "game/game_fixture.h"
#include "platform/device/zone_guard.h"
#include "platform/log/log.h"
#include "platform/ui/button.h"
#include "platform/ui/localization.h"
#include "platform/ui/sprite.h"
#include "platform/ui/tween_scale.h"
#include "platform/ui/ui_components.h"
#include "platform/ui/ui_root.h"
#include "screens/offline_components.h"
#include "screens/offline_reward_button_coinx3.h"
#include "screens/offline_reward_manager.h"
#include "screens/result_components.h"

namespace slugger {
namespace {

using testing_support::GameFixture;
using testing_support::Journal;

constexpr const char* POP_UP = "UI/Offline/Cointainer";
constexpr const char* PANEL = "UI/Offline/Cointainer/Panel/";

class OfflineRewardTest : public GameFixture {
 protected:
  OfflineRewardTest() {
    RegisterUiComponents(ComponentRegistry::Instance());
    RegisterResultComponents(ComponentRegistry::Instance());
    RegisterOfflineComponents(ComponentRegistry::Instance());
    Localization::SetLanguage("en");
    _device.Clock().SetFixed(DateTime::Local(2024, 5, 6, 13, 4, 5));
  }

  // The title's scene: the game manager waiting, the coin counter and the offline pop-up as the game
  // has them; the first frame runs the first check.
  void Open() {
    BuildScene();
    Object& ui = _engine.CreateObject("UI");
    ui.AddComponent<UIRoot>();
    ASSERT_NE(_uiLoader.Instantiate(_engine, "UI/CoinCounter", &ui), nullptr);
    Object* offline = _uiLoader.Instantiate(_engine, "UI/Offline", &ui);
    ASSERT_NE(offline, nullptr);
    manager = offline->GetComponent<OfflineRewardManager>();
    ASSERT_NE(manager, nullptr);
    RunFrames(1);
  }

  // Leaves the game, moves the clock by `minutes` while away and comes back; the pop-up's opening tween
  // then runs.
  void Away(double minutes) {
    _engine.SetApplicationPaused(true);
    _device.Clock().Advance(minutes);
    _engine.SetApplicationPaused(false);
    RunSeconds(0.4);
  }

  bool Shown(const std::string& path = "") const {
    return Find(path.empty() ? POP_UP : PANEL + path).ActiveInHierarchy();
  }
  std::string Text(const std::string& path) const { return Find(PANEL + path).GetComponent<Label>()->Text(); }
  float X(const std::string& path) const { return Find(PANEL + path).GetTransform().LocalPosition().x; }
  void Click(const std::string& path) { Find(PANEL + path).GetComponent<Button>()->Click(); }
  bool Tappable(const std::string& path) const { return Find(PANEL + path).GetComponent<Button>()->IsTappable(); }
  // The plain claim, then the fly-in to its end.
  void TakePlain() {
    Click("BtnNormalGet");
    RunSeconds(3.0);
  }

  Log::Capture _log;
  Resources _gameResources;
  SceneLoader _uiLoader{_gameResources};
  OfflineRewardManager* manager = nullptr;
};

TEST_F(OfflineRewardTest, AFirstStartNeverPaysAndTheFirstBackgroundSavesTheMoment) {
  Open();
  EXPECT_FALSE(Shown());
  EXPECT_TRUE(_log.ContainsExactly("Offline reward -- Not Rewarded 0.00"));
  EXPECT_TRUE(Run().IsRewardToday());
  EXPECT_FALSE(_store.HasKey("Key_next_date_reward"));
  _engine.SetApplicationPaused(true);
  EXPECT_TRUE(_log.ContainsExactly("Offline reward -- OnApplicationPause. saved. 5/6/2024 1:04:05 PM"));
  EXPECT_EQ(_store.GetString("Key_next_date_reward"), "5/6/2024 1:04:05 PM");
  EXPECT_FALSE(Run().IsRewardToday()) << "the next return checks again";
}

TEST_F(OfflineRewardTest, WholeMinutesFromFifteenUpToTheCapPayPerOfflineLevel) {
  struct Case {
    double minutes;
    int level;
    int coins;  // 0: no pop-up
  };
  const Case cases[] = {
      {14.9, 1, 0},  {15.0, 1, 30},   {15.0 + 59.0 / 60.0, 1, 30},  // only whole minutes count
      {15.0, 2, 45}, {200.0, 3, 720}, {600.0, 1, 360},
  };
  Open();
  int coins = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.minutes);
    UserData::SetOfflineLevel(c.level);
    Away(c.minutes);
    ASSERT_EQ(Shown(), c.coins > 0);
    if (c.coins == 0) {
      EXPECT_TRUE(_log.Contains("Offline reward -- Not Rewarded 14.90"));
      continue;
    }
    EXPECT_TRUE(_log.Contains("Offline reward -- Rewarded "));
    EXPECT_EQ(manager->CoinWillGet, c.coins);
    EXPECT_EQ(Text("ListLabelNormal0"), "+" + std::to_string(c.coins));
    EXPECT_EQ(Text("BtnNormalGet/ListLabelNormal1"), std::to_string(c.coins));
    EXPECT_EQ(Text("BtnMultipleGet/ListLabelNormal2"), std::to_string(3 * c.coins));
    EXPECT_TRUE(Shown("BtnNormalGet"));
    EXPECT_TRUE(Shown("BtnMultipleGet"));
    TakePlain();
    coins += c.coins;
    EXPECT_EQ(UserData::Coins(), coins);
    EXPECT_FALSE(Shown()) << "the pop-up closes when the fly-in ends";
  }
}

TEST_F(OfflineRewardTest, AnOfflineLevelAndBalanceNearTheLimitPayWithinIt) {
  constexpr int MAX = std::numeric_limits<int>::max();
  UserData::SetOfflineLevel(MAX);
  UserData::SetCoins(MAX - 100);
  Open();
  Away(200.0);
  ASSERT_TRUE(Shown());
  EXPECT_EQ(manager->CoinWillGet, MAX);
  EXPECT_EQ(Text("ListLabelNormal0"), "+2147483647");
  EXPECT_EQ(Text("BtnMultipleGet/ListLabelNormal2"), "2147483647");
  TakePlain();
  EXPECT_EQ(UserData::Coins(), MAX);
}

TEST_F(OfflineRewardTest, AWatchedVideoPaysThreeTimesAndAFailedOneLeavesBothButtons) {
  UserData::SetOfflineLevel(3);
  Open();
  Away(200.0);
  ASSERT_TRUE(Shown());
  ASSERT_TRUE(Tappable("BtnMultipleGet"));
  TakeJournal();
  Click("BtnMultipleGet");
  const Journal asked = TakeJournal();
  EXPECT_NE(std::find(asked.begin(), asked.end(), "showRewardVideo()"), asked.end());
  _canShowVideo = false;  // no second video to be had
  Deliver("FinishedPlayingMovieAd", "false");
  EXPECT_TRUE(_log.ContainsExactly("# Video Ad finished - OfflineRewardButtonCoinx3 - isComplete : False"));
  EXPECT_TRUE(Shown("BtnNormalGet"));
  EXPECT_TRUE(Shown("BtnMultipleGet"));
  EXPECT_FALSE(Tappable("BtnMultipleGet")) << "greyed while no video can be shown";
  EXPECT_EQ(UserData::Coins(), 0);

  _canShowVideo = true;
  Deliver("FinishLoadRewardVideo");
  ASSERT_TRUE(Tappable("BtnMultipleGet"));
  Click("BtnMultipleGet");
  Deliver("FinishedPlayingMovieAd", "true");
  EXPECT_FALSE(Shown("BtnNormalGet"));
  EXPECT_FALSE(Find(std::string(PANEL) + "BtnMultipleGet/ListLabelNormal2").ActiveInHierarchy());
  RunSeconds(3.0);
  EXPECT_EQ(UserData::Coins(), 2160);
  EXPECT_FALSE(Shown());

  // A later return in the same scene opens a whole new offer, the video button in view again.
  Away(30.0);
  ASSERT_TRUE(Shown());
  EXPECT_EQ(manager->CoinWillGet, 120);
  EXPECT_TRUE(Shown("BtnNormalGet"));
  EXPECT_TRUE(Find(std::string(PANEL) + "BtnMultipleGet/ListLabelNormal2").ActiveInHierarchy());
  EXPECT_TRUE(Tappable("BtnMultipleGet"));
}

TEST_F(OfflineRewardTest, TheOpenPanelSitsBelowTheCoinCounter) {
  Open();
  Away(200.0);
  ASSERT_TRUE(Shown());
  const Widget::Rect counter = Find("UI/CoinCounter/CoinGroup/Back").GetComponent<Sprite>()->RootRect();
  EXPECT_GT(counter.min.y, Find(std::string(PANEL) + "Back").GetComponent<Sprite>()->RootRect().max.y);
}

TEST_F(OfflineRewardTest, AnOfferLeftOpenKeepsItsMomentAndGrowsUpToTheCap) {
  Open();
  Away(20.0);
  ASSERT_EQ(manager->CoinWillGet, 40);
  _engine.SetApplicationPaused(true);
  EXPECT_TRUE(_log.ContainsExactly("Offline reward -- OnApplicationPause. not saved. "));
  _device.Clock().Advance(30.0);
  _engine.SetApplicationPaused(false);
  EXPECT_EQ(manager->CoinWillGet, 100);
  EXPECT_EQ(Text("ListLabelNormal0"), "+100");
  Away(500.0);
  EXPECT_EQ(manager->CoinWillGet, 360);
  // Quitting saves the moment even with the offer open.
  _engine.Quit();
  EXPECT_TRUE(_log.Contains("Offline reward -- OnApplicationQuit. saved. 5/6/2024 10:14:05 PM"));
}

TEST_F(OfflineRewardTest, AClaimedOfferIsNotPaidAgainByABackgroundDuringItsFlyIn) {
  Open();
  Away(20.0);
  Click("BtnNormalGet");
  _engine.SetApplicationPaused(true);
  EXPECT_TRUE(_log.Contains("Offline reward -- OnApplicationPause. saved. ")) << "the claimed time is used up";
  _engine.SetApplicationPaused(false);
  RunSeconds(3.0);
  EXPECT_FALSE(Shown());
  EXPECT_EQ(UserData::Coins(), 40);
  Click("BtnNormalGet");  // a stray second claim, as from code
  EXPECT_EQ(UserData::Coins(), 40);
}

TEST_F(OfflineRewardTest, AClockSetBackPaysNothingAndTakesNothing) {
  UserData::SetCoins(500);
  Open();
  Away(-90.0);
  EXPECT_FALSE(Shown());
  EXPECT_TRUE(_log.Contains("Offline reward -- Not Rewarded -90.00"));
  // An open offer whose clock is set back while away closes without paying.
  Away(90.0 + 20.0);
  ASSERT_TRUE(Shown());
  Away(-200.0);
  EXPECT_FALSE(Shown());
  RunSeconds(3.0);
  EXPECT_EQ(UserData::Coins(), 500);
  EXPECT_EQ(OfflineRewardManager::CoinsFor(-1e9, 5), 0);
}

TEST_F(OfflineRewardTest, AStoredMomentThatIsNoMomentIsLoggedAndReadAsNow) {
  Open();
  _store.SetString("Key_next_date_reward", "13/45/2024 9:99:00 XM");
  Run().SetIsRewardToday(false);
  manager->CheckReward();
  EXPECT_FALSE(Shown());
  EXPECT_TRUE(_log.Contains("\"Key_next_date_reward\" holds \"13/45/2024 9:99:00 XM\""));
  EXPECT_TRUE(_log.ContainsExactly("Offline reward -- Not Rewarded 0.00"));
}

TEST_F(OfflineRewardTest, OnlyTheTitleChecksAndOnlyOncePerStay) {
  Open();
  Away(1.0);
  _log.Take();
  manager->CheckReward();
  EXPECT_TRUE(_log.ContainsExactly("Offline reward -- DISABLE "));
  Play();
  _engine.SetApplicationPaused(true);
  _device.Clock().Advance(60.0);
  _log.Take();
  _engine.SetApplicationPaused(false);
  EXPECT_FALSE(Shown()) << "no offer during a game";
  EXPECT_FALSE(_log.Contains("Offline reward -- "));
  EXPECT_FALSE(Run().IsRewardToday()) << "the check is left for the next title";
}

TEST_F(OfflineRewardTest, LongButtonAmountsArePinnedAtTheirLeftLimitsAndTheHeadlineNeverIs) {
  UserData::SetOfflineLevel(1'000'000);
  Open();
  Away(180.0);
  ASSERT_EQ(manager->CoinWillGet, 180'000'180);
  EXPECT_FLOAT_EQ(X("BtnNormalGet/ListCoinSprite1"), -145.0f);
  EXPECT_FLOAT_EQ(Find(std::string(PANEL) + "BtnNormalGet/ListLabelNormal1").GetComponent<Label>()->size.x, 224.0f);
  EXPECT_FLOAT_EQ(X("BtnMultipleGet/ListCoinSprite2"), -165.0f);
  EXPECT_FLOAT_EQ(Find(std::string(PANEL) + "BtnMultipleGet/ListLabelNormal2").GetComponent<Label>()->size.x, 200.0f);
  const Label& headline = *Find(std::string(PANEL) + "ListLabelNormal0").GetComponent<Label>();
  const float iconX = X("ListCoinSprite0");
  EXPECT_FLOAT_EQ(iconX + 76.0f + 15.0f, X("ListLabelNormal0"));
  EXPECT_NEAR(iconX, -(76.0f + 15.0f + headline.size.x) / 2.0f, 0.01f) << "centred at its natural width";
  EXPECT_GT(headline.size.x, 224.0f);
}

// Minutes away are absolute time: the spring-forward hour is not paid, the autumn one not lost.
TEST(OfflineMinutes, ADaylightSavingChangeIsNotPaidAsAnHour) {
  testing_support::ZoneGuard zone("EST5EDT,M3.2.0,M11.1.0");
  EXPECT_DOUBLE_EQ(OfflineRewardManager::MinutesBetween(DateTime::Local(2024, 3, 10, 1, 50, 0),
                                                        DateTime::Local(2024, 3, 10, 3, 10, 0)),
                   20.0);
  EXPECT_DOUBLE_EQ(OfflineRewardManager::MinutesBetween(DateTime::Local(2024, 11, 2, 23, 0, 0),
                                                        DateTime::Local(2024, 11, 3, 3, 0, 0)),
                   300.0);
}

// The stored text reads back the moment it was written from, whatever the zone and the locale the
// device runs in.
TEST(OfflineMoment, TheStoredTextReadsBackUnderOtherZonesAndLocales) {
  PrefStore store{std::filesystem::path()};
  Prefs::Use usePrefs{store};
  const std::string previousLocale = std::setlocale(LC_ALL, nullptr);
  int locales = 0;
  for (const char* locale : {"C", "C.UTF-8", "de_DE.UTF-8", "ar_EG.UTF-8", "fa_IR.UTF-8", "zh_CN.UTF-8"}) {
    if (std::setlocale(LC_ALL, locale) == nullptr) continue;
    ++locales;
    for (const char* tz : {"UTC0", "UTC-14", "UTC+11", "EST5EDT,M3.2.0,M11.1.0", "IST-5:30"}) {
      SCOPED_TRACE(std::string(locale) + " " + tz);
      testing_support::ZoneGuard zone(tz);
      for (const DateTime& moment : {DateTime::Local(2024, 1, 2, 0, 0, 1), DateTime::Local(2024, 7, 15, 12, 30, 59),
                                     DateTime::Local(1999, 12, 31, 23, 59, 59)}) {
        CommonDefine::SetLastRewardDateTime(moment);
        EXPECT_EQ(CommonDefine::LastRewardDateTime(), moment) << store.GetString("Key_next_date_reward");
        EXPECT_EQ(OfflineRewardManager::MinutesBetween(CommonDefine::LastRewardDateTime(), moment), 0.0);
      }
    }
  }
  std::setlocale(LC_ALL, previousLocale.c_str());
  EXPECT_GE(locales, 2);
}

}  // namespace
}  // namespace slugger
