// The title's three upgrade buttons as the game's content lays them out: coin purchases at the prices of
// the table, the dead look, the video offer from level 3 on the button the free-upgrade rotation points
// at (live only with a video of its own type, at most once while the title lives), the video's outcome,
// the price label's place by the price's length, the analytics keys, and the developer test build.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "core/prefs_utility.h"
#include "game/game_fixture.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/log/log.h"
#include "platform/render/render_components.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/localization.h"
#include "platform/ui/sprite.h"
#include "platform/ui/ui_components.h"
#include "platform/ui/ui_root.h"
#include "screens/level_up_components.h"
#include "screens/main_button_buyer.h"
#include "screens/main_button_item.h"
#include "screens/shop_components.h"
#include "services/se_manager.h"
#include "support/raise_as_owner.h"

namespace slugger {
namespace {

using testing_support::GameFixture;

// Prefix that Part puts before a button or child path; Open instantiates the shop template under
// UI/Title, so these paths resolve only after Open has run.
constexpr const char* SHOP = "UI/Title/Shop/";
// The order is that of the free-upgrade rotation: index 0 is the power button and 2 the offline
// one. The offer test uses the same index for the button and for the expected offer, so the names
// must not be reordered.
const std::vector<std::string> BUTTONS = {"ButtonPower", "ButtonEnergy", "ButtonOffline"};

// Common ground of the shop tests. A test saves the player's state with SetPlayer, then calls
// Open, because the buttons take their first look from the saved values when they are activated.
// Later changes go through UserData, clicks or delivered native messages.
class ShopTest : public GameFixture {
 protected:
  // The component types are registered before any test instantiates the shop template that uses
  // them. English is set because the tests compare captions such as POWER and LV 2 literally.
  ShopTest() {
    RegisterUiComponents(ComponentRegistry::Instance());
    RegisterRenderComponents(ComponentRegistry::Instance());
    RegisterLevelUpComponents(ComponentRegistry::Instance());
    RegisterShopComponents(ComponentRegistry::Instance());
    Localization::SetLanguage("en");
  }

  // All three upgrades at `level` with their prices of the table, the coins and the rotation as given.
  static void SetPlayer(int level, int coins, int freeUpIndex) {
    // The price is grown step by step from level 1, so level and price agree as they would after
    // real purchases: level 3 takes two steps, 100 to 132 to 167.
    int price = 100;
    for (int l = 1; l < level; ++l) price = MainButtonBuyer::NextPrice(price, 20.0f, 1.1f);
    UserData::SetPowerLevel(level);
    UserData::SetEnergyLevel(level);
    UserData::SetOfflineLevel(level);
    UserData::SetPowerPrice(price);
    UserData::SetEnergyPrice(price);
    UserData::SetOfflinePrice(price);
    UserData::SetCoins(coins);
    UserData::SetFreeUpMainButtonIndex(freeUpIndex);
  }

  // The scene and the shop under a title object of an interface root; the next frame runs the buttons'
  // first activation (in the developer test build when `testBuild`).
  void Open(bool testBuild = false) {
    // The order matters: BuildScene comes before the use of game, and the test-build flag is set
    // before RunFrames activates the buttons.
    BuildScene();
    game->IsIOSBuildTest = testBuild;
    Object& ui = _engine.CreateObject("UI");
    ui.AddComponent<UIRoot>();
    Object& title = _engine.CreateObject("Title", &ui);
    // A fatal assertion in a helper leaves only the helper, so after a failed load the test body
    // would still go on.
    ASSERT_NE(_shopLoader.Instantiate(_engine, "UI/Title/Shop", &title), nullptr);
    RunFrames(1);
    // Drops the native calls made while opening, so that Journaled finds only what the test itself
    // causes.
    TakeJournal();
  }

  Object& Part(const std::string& path) const { return Find(SHOP + path); }
  MainButtonItem& Item(const std::string& button) const { return *Part(button).GetComponent<MainButtonItem>(); }
  MainButtonBuyer& Buyer(const std::string& button) const { return *Part(button).GetComponent<MainButtonBuyer>(); }
  std::string Text(const std::string& path) const { return Part(path).GetComponent<Label>()->Text(); }
  bool Shown(const std::string& path) const { return Part(path).ActiveInHierarchy(); }
  void Click(const std::string& button) { Part(button).GetComponent<Button>()->Click(); }
  // Matches the whole call text, arguments included, against the calls journaled since the last
  // TakeJournal; neither order nor number of calls is checked.
  bool Journaled(const std::string& call) const {
    return std::find(_journal.begin(), _journal.end(), call) != _journal.end();
  }

  // The look of a button that shows its price: live (or dead) with the matching sprite and alpha.
  void ExpectPriced(const std::string& button, bool live, int price) const {
    SCOPED_TRACE(button);
    const std::string kind = button == "ButtonPower" ? "power" : button == "ButtonEnergy" ? "energy" : "offline";
    EXPECT_EQ(Item(button).IsEnableMe, live);
    EXPECT_EQ(Part(button).GetComponent<Sprite>()->spriteName, "btn_" + kind + (live ? "_on" : "_off"));
    EXPECT_FLOAT_EQ(Part(button + "/LvlText").GetComponent<Label>()->Alpha(), live ? 1.0f : 0.5f);
    EXPECT_FLOAT_EQ(Part(button).GetComponent<Button>()->pressedColor.a, live ? 0.5f : 1.0f);
    EXPECT_TRUE(Shown(button + "/PriceText"));
    EXPECT_FALSE(Shown(button + "/AdText"));
    EXPECT_EQ(Text(button + "/PriceText"), std::to_string(price));
  }
  // A standing video offer: the caption in place of the price, live exactly when a video is ready.
  void ExpectOffer(const std::string& button, bool live) const {
    SCOPED_TRACE(button);
    EXPECT_TRUE(Buyer(button).IsAdPrice);
    EXPECT_EQ(Item(button).IsEnableMe, live);
    EXPECT_TRUE(Shown(button + "/AdText"));
    EXPECT_FALSE(Shown(button + "/PriceText"));
  }

  Log::Capture _log;
  // Declared before the loader, which is constructed from it; members are built in declaration
  // order and destroyed in reverse, so the resources outlive the loader.
  Resources _gameResources;
  SceneLoader _shopLoader{_gameResources};
};

// The steps round to the nearest whole coin and do not cut off: (167 + 20) x 1.1 = 205.7 gives
// 206. Each price is computed from the rounded one before it, so a change in rounding shifts the
// later entries too.
TEST(ShopPrices, EachLevelCostsTheOldPricePlusTwentyTimesOnePointOne) {
  const std::vector<std::pair<int, int>> table = {{1, 100},  {2, 132},  {3, 167},   {4, 206},   {5, 249},
                                                  {6, 296},  {7, 348},  {8, 405},   {9, 468},   {10, 537},
                                                  {11, 613}, {12, 696}, {15, 1000}, {20, 1745}, {30, 4878}};
  int price = 100;
  int level = 1;
  // Price and level carry over from entry to entry, so the table must rise by level; from 12 to 15
  // the inner loop takes three steps.
  for (const auto& [wanted, expected] : table) {
    for (; level < wanted; ++level) price = MainButtonBuyer::NextPrice(price, 20.0f, 1.1f);
    EXPECT_EQ(price, expected) << "level " << wanted;
  }
  // With the fraction kept, 120.9 x 1.1 = 132.99 would round to 133, so 132 proves that 20.9 is
  // cut to 20 first.
  EXPECT_EQ(MainButtonBuyer::NextPrice(100, 20.9f, 1.1f), 132) << "only the whole part of Coin_R counts";
  // The exact result, 2,000,000,020 x 1.1 = 2,200,000,022, lies above the largest int.
  EXPECT_EQ(MainButtonBuyer::NextPrice(2'000'000'000, 20.0f, 1.1f), 2147483647) << "saturates, no overflow";
}

TEST_F(ShopTest, EachButtonBuysItsOwnLevelAndBuyingAtExactlyThePriceLeavesNothing) {
  struct Case {
    std::string button;
    int (*level)();
    int (*price)();
    std::string analytics;
  };
  // The getters are held as function pointers, so each check reads the value as it stands after
  // the click.
  const Case cases[] = {{"ButtonPower", &UserData::PowerLevel, &UserData::PowerPrice, "POWER_LV2"},
                        {"ButtonEnergy", &UserData::EnergyLevel, &UserData::EnergyPrice, "ENERGY_LV2"},
                        {"ButtonOffline", &UserData::OfflineLevel, &UserData::OfflinePrice, "OFFLINE_LV2"}};
  SetPlayer(1, 0, 0);
  Open();
  EXPECT_EQ(Text("ButtonPower/BtnText"), "POWER");
  EXPECT_EQ(Text("ButtonEnergy/BtnText"), "ENERGY");
  EXPECT_EQ(Text("ButtonOffline/BtnText"), "OFFLINE");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    // Holds on each round because the purchase before it spent exactly the 100 coins given,
    // leaving 0 for the next button.
    ExpectPriced(c.button, false, 100);
    UserData::SetCoins(100);
    // No frame runs between SetCoins and this check: the button has to follow a coin change at
    // once.
    ExpectPriced(c.button, true, 100);
    Click(c.button);
    EXPECT_EQ(UserData::Coins(), 0);
    EXPECT_EQ(c.level(), 2);
    EXPECT_EQ(c.price(), 132);
    EXPECT_EQ(Text(c.button + "/LvlText"), "LV 2");
    ExpectPriced(c.button, false, 132);
    EXPECT_TRUE(Journaled("reportToFacebookAnalytic(\"" + c.analytics + "\")")) << testing::PrintToString(_journal);
    TakeJournal();
    RunSeconds(0.5);  // the burst's pop guard, so the next button pops too
  }
  // Checked after the other two purchases, so it would also catch a later button raising the power
  // level again.
  EXPECT_EQ(UserData::PowerLevel(), 2) << "a purchase raises only its own upgrade";
}

TEST_F(ShopTest, APurchasePlaysTheUpgradeSoundAndReadsTheTuningValuesAtThatMoment) {
  SetPlayer(1, 500, 0);
  Open();
  // Saved after Open on purpose: a button that had read its tuning on activation would charge by
  // the old values and arrive at 132 instead of 210.
  PrefsUtility::SaveFloat("Coin_W", 2.0f);
  PrefsUtility::SaveFloat("Coin_R", 5.0f);
  Click("ButtonPower");
  EXPECT_EQ(UserData::PowerPrice(), 210) << "2 x (100 + 5)";
  RunFrames(3);
  // The sound may come from whichever source of the manager is used, so the whole list is searched
  // for the clip's name.
  bool heard = false;
  for (const auto& source : SEManager::Instance()->AudioSources())
    heard = heard || (source->IsPlaying() && source->clip != nullptr && source->clip->Name() == "SE_status_btn");
  EXPECT_TRUE(heard);
  EXPECT_GT(Part("ButtonPower").GetTransform().LocalScale().x, 1.0f) << "the button pops";
  EXPECT_EQ(Find("UI/Title/Shop/OpenEffect").GetTransform().LocalPosition(),
            Part("ButtonPower").GetTransform().LocalPosition())
      << "the burst plays over the button that was bought";
}

TEST_F(ShopTest, TheVideoOfferIsMadeFromLevelThreeOnlyOnTheRotatedButtonWithTooFewCoins) {
  struct Case {
    int level, coins, freeUpIndex;
    int offeredButton;  // -1: none
  };
  // The table changes one condition at a time. At level 3 the price is 167, so 50 coins fall short
  // and 167 are just enough; at level 2 the price is 132 and 50 coins still bring no offer.
  const Case cases[] = {
      {2, 50, 0, -1},   // below level 3 never a video
      {3, 50, 0, 0},    // only POWER
      {3, 50, 2, 2},    // only OFFLINE
      {3, 50, -1, -1},  // a fresh player's rotation points at no button
      {3, 167, 0, -1},  // the coins cover the price
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << " coins " << c.coins << " index " << c.freeUpIndex);
    SetPlayer(c.level, c.coins, c.freeUpIndex);
    Open();
    // The power price stands for all three buttons, since SetPlayer gives them the same one.
    const int price = UserData::PowerPrice();
    for (int i = 0; i < 3; ++i) {
      if (i == c.offeredButton) {
        ExpectOffer(BUTTONS[i], true);
      } else {
        // A button without the offer must look like a plain priced one, dead at 50 coins and live
        // at 167, even while its neighbour shows the video caption.
        ExpectPriced(BUTTONS[i], c.coins >= price, price);
        EXPECT_FALSE(Buyer(BUTTONS[i]).IsAdPrice);
      }
    }
    // Open creates the UI root on its own, apart from BuildScene, so it is destroyed on its own
    // too before the next case builds another one under the same name.
    _engine.Destroy(Find("UI"));
    DestroyScene();
  }
}

TEST_F(ShopTest, AnOfferWithoutAVideoIsDeadUntilAVideoOfItsOwnTypeLoads) {
  // Has to be set before Open, because the offer already decides on activation whether it is live.
  _canShowVideo = false;
  SetPlayer(3, 50, 0);
  Open();
  ExpectOffer("ButtonPower", false);
  Click("ButtonPower");
  EXPECT_FALSE(Journaled("showRewardVideo()")) << "a dead offer takes no press";
  // The event is raised directly with the energy type; the power offer must compare the type and
  // stay dead.
  testing_support::RaiseAsOwner(AdManager::RewardVideoLoaded(), AdManager::RewardType::Energy);
  ExpectOffer("ButtonPower", false);
  UserData::SetCoins(60);
  ExpectOffer("ButtonPower", false);  // coin changes leave a standing offer alone
  // The native answer is switched before the load message is delivered, so the message and the
  // answer agree.
  _canShowVideo = true;
  Deliver("FinishLoadRewardVideo");  // reported for the type last checked: the power offer's
  ExpectOffer("ButtonPower", true);
  EXPECT_TRUE(Buyer("ButtonPower").isVideoReady);
}

// The video pays for one step: level 3 to 4, and the price from 167 to 206, with the 50 coins
// untouched.
TEST_F(ShopTest, AWatchedVideoRaisesTheLevelWithoutCoinsAndNoSecondVideoIsOffered) {
  SetPlayer(3, 50, 0);
  Open();
  Click("ButtonPower");
  EXPECT_TRUE(Journaled("showRewardVideo()")) << testing::PrintToString(_journal);
  EXPECT_TRUE(Run().IsTitleViewingAds()) << "Play ignores taps while the video plays";
  Deliver("FinishedPlayingMovieAd", "true");
  EXPECT_TRUE(_log.ContainsExactly("# Video Ad finished - MainButtonPowerUp - isComplete : True"));
  EXPECT_FALSE(Run().IsTitleViewingAds());
  EXPECT_EQ(UserData::PowerLevel(), 4);
  EXPECT_EQ(UserData::PowerPrice(), 206);
  EXPECT_EQ(UserData::Coins(), 50);
  ExpectPriced("ButtonPower", false, 206);
  // Both a freshly loaded video and a coin change are tried here. With 40 coins against a price of
  // 206 the conditions for an offer hold again, so only the memory of the watched video keeps it
  // away.
  Deliver("FinishLoadRewardVideo");
  UserData::SetCoins(40);
  ExpectPriced("ButtonPower", false, 206);
  EXPECT_FALSE(Buyer("ButtonPower").IsAdPrice) << "at most one video while the title lives";
  // Exactly the price: the second purchase is an ordinary one and leaves 0 coins.
  UserData::SetCoins(206);
  ExpectPriced("ButtonPower", true, 206);  // coin changes reach the button again after its video
  Click("ButtonPower");
  EXPECT_EQ(UserData::PowerLevel(), 5);
  EXPECT_EQ(UserData::Coins(), 0);
  EXPECT_EQ(UserData::EnergyLevel(), 3);
}

TEST_F(ShopTest, CoinsThatArriveDuringTheVideoShowTheCoinPriceAfterIt) {
  SetPlayer(3, 50, 0);
  Open();
  Click("ButtonPower");
  // 300 coins would cover the present price of 167 and the next one of 206. The offer must not
  // turn into a coin purchase under the running video, yet the look after it has to use the new
  // balance.
  UserData::SetCoins(300);
  ExpectOffer("ButtonPower", true);  // the offer stands while its video plays
  Deliver("FinishedPlayingMovieAd", "true");
  EXPECT_EQ(UserData::Coins(), 300);
  ExpectPriced("ButtonPower", true, 206);
}

// An unfinished video does not use up the one video per title: the offer stays live, and the
// second request, watched to its end, raises the level.
TEST_F(ShopTest, AVideoClosedEarlyChangesNothingAndTheOfferStaysForAnotherTry) {
  SetPlayer(3, 50, 0);
  Open();
  Click("ButtonPower");
  Deliver("FinishedPlayingMovieAd", "false");
  EXPECT_TRUE(_log.ContainsExactly("# Video Ad finished - MainButtonPowerUp - isComplete : False"));
  EXPECT_FALSE(Run().IsTitleViewingAds());
  EXPECT_EQ(UserData::PowerLevel(), 3);
  EXPECT_EQ(UserData::Coins(), 50);
  ExpectOffer("ButtonPower", true);
  // Drops the first request from the journal; otherwise the check after the second click would be
  // met by the old call.
  TakeJournal();
  Click("ButtonPower");
  EXPECT_TRUE(Journaled("showRewardVideo()"));
  Deliver("FinishedPlayingMovieAd", "true");
  EXPECT_EQ(UserData::PowerLevel(), 4);
}

TEST_F(ShopTest, SavedValuesAtTheLimitsAndTuningThatIsNoNumberBuyWithinTheLimits) {
  constexpr int MAX = std::numeric_limits<int>::max();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    const char* name;
    int level, price, coins;
    float coinR, coinW;
    int levelAfter, priceAfter, coinsAfter;
  };
  // The negative price counts as 0 for both cost and growth: 10 coins stay 10, and (0 + 20) x 1.1
  // = 22. For a tuning value that is no number the defaults 20 and 1.1 give the usual 132. A price
  // of MAX - 5 paid from MAX leaves 5 coins.
  const Case cases[] = {
      {"level at the limit", MAX, 100, 1000, 20.0f, 1.1f, MAX, 132, 900},
      {"price and coins at the limit", 5, MAX - 5, MAX, 20.0f, 1.1f, 6, MAX, 5},
      {"a negative price is free, never a gain", 1, -50, 10, 20.0f, 1.1f, 2, 22, 10},
      {"Coin_R no number: its default", 4, 100, 100, nan, 1.1f, 5, 132, 0},
      {"Coin_W no number: its default", 4, 100, 100, 20.0f, nan, 5, 132, 0},
      {"Coin_W beyond an int", 4, 100, 100, 20.0f, 1e30f, 5, MAX, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UserData::SetPowerLevel(c.level);
    // Written straight to the preferences under its key, not through SetPowerPrice as SetPlayer
    // does, so the test starts from a raw saved value.
    PrefsUtility::SaveInt(UserData::KEY_POWER_PRICE, c.price);
    UserData::SetCoins(c.coins);
    // Both tuning values are written for each case, so the odd value of one case cannot carry over
    // into the next.
    PrefsUtility::SaveFloat("Coin_R", c.coinR);
    PrefsUtility::SaveFloat("Coin_W", c.coinW);
    Open();
    // Checked first because a dead button ignores the click, and the comparisons below would then
    // fail without showing why.
    ASSERT_TRUE(Item("ButtonPower").IsEnableMe);
    Click("ButtonPower");
    EXPECT_EQ(UserData::PowerLevel(), c.levelAfter);
    EXPECT_EQ(UserData::PowerPrice(), c.priceAfter);
    EXPECT_EQ(UserData::Coins(), c.coinsAfter);
    _engine.Destroy(Find("UI"));
    DestroyScene();
  }
}

TEST_F(ShopTest, OnlyTheAnswerToItsOwnRequestWhileShownUpgrades) {
  SetPlayer(3, 50, 0);
  Open();
  // Videos the button did not ask for, of another type and of its own.
  for (const AdManager::RewardType type : {AdManager::RewardType::ResultX3, AdManager::RewardType::Power}) {
    // Goes to the manager without the button. The second type is the button's own, so matching the
    // type alone is not enough: the answer must belong to a request the button made.
    AdManager::Instance()->ShowVideoAd(type);
    Deliver("FinishedPlayingMovieAd", "true");
  }
  EXPECT_EQ(UserData::PowerLevel(), 3);
  ExpectOffer("ButtonPower", true);
  // Its own request, answered after the title was hidden and shown again.
  Click("ButtonPower");
  EXPECT_TRUE(Run().IsTitleViewingAds());
  // Hiding the title closes the pending request. The viewing flag has to fall at once, and showing
  // the title again must not revive the request.
  Find("UI/Title").SetActive(false);
  EXPECT_FALSE(Run().IsTitleViewingAds()) << "an answer that pays nothing does not hold Play back";
  Find("UI/Title").SetActive(true);
  Deliver("FinishedPlayingMovieAd", "true");
  EXPECT_EQ(UserData::PowerLevel(), 3) << "the offer closed before its answer came";
  EXPECT_EQ(UserData::Coins(), 50);
}

TEST_F(ShopTest, AButtonShownAgainCatchesUpWithTheCoinsAndKeepsListening) {
  SetPlayer(1, 0, 0);
  Open();
  Find("UI/Title").SetActive(false);
  // The change comes while the buttons are hidden, so the live look after showing them can come
  // only from a fresh reading of the coins.
  UserData::SetCoins(100);
  Find("UI/Title").SetActive(true);
  ExpectPriced("ButtonPower", true, 100);
  // One coin under the price: the dead look proves that the button hears coin changes again after
  // being hidden and shown.
  UserData::SetCoins(99);
  ExpectPriced("ButtonPower", false, 100);
}

TEST_F(ShopTest, ThePriceSitsRightOfItsCoinByItsLength) {
  SetPlayer(1, 0, 0);
  Open();
  // Each further digit moves the label 10 to the left, starting from 15 for one digit: three
  // digits give 15 - 20 = -5. From six digits on the place stays at -35.
  const std::vector<std::pair<int, float>> cases = {{1, 15.0f},      {100, -5.0f},     {1000, -15.0f},
                                                    {99999, -25.0f}, {123456, -35.0f}, {1234567, -35.0f}};
  for (const auto& [price, x] : cases) {
    Item("ButtonEnergy").UpdateText(7, price);
    EXPECT_EQ(Text("ButtonEnergy/LvlText"), "LV 7");
    EXPECT_EQ(Text("ButtonEnergy/PriceText"), std::to_string(price));
    EXPECT_FLOAT_EQ(Part("ButtonEnergy/PriceText").GetTransform().LocalPosition().x, x) << price;
  }
}

TEST_F(ShopTest, UpgradesReportEveryLevelBelowFiftyThenOnlyTheTensUpToAHundred) {
  // 51 and 55 lie past fifty but are no tens, and 110 is a ten past the upper end; 50 and 100 are
  // still reported.
  const std::vector<std::pair<int, bool>> cases = {{49, true}, {50, true},  {51, false}, {55, false},
                                                   {60, true}, {100, true}, {110, false}};
  SetPlayer(1, 0, 0);
  Open();
  for (const auto& [level, reported] : cases) {
    // Set one below the wanted level, so the click itself reaches it. The coins come last because
    // a coin change refreshes the button, which then sees the new price of 10 and goes live.
    UserData::SetOfflineLevel(level - 1);
    UserData::SetOfflinePrice(10);
    UserData::SetCoins(10);
    // Clears the earlier reports, so that the search below sees only the one this click may cause.
    TakeJournal();
    Click("ButtonOffline");
    ASSERT_EQ(UserData::OfflineLevel(), level);
    EXPECT_EQ(Journaled("reportToFacebookAnalytic(\"OFFLINE_LV" + std::to_string(level) + "\")"), reported) << level;
  }
}

TEST_F(ShopTest, TheTestBuildUpgradesForFreeAndMakesTheOfferLiveAfterTwoSeconds) {
  // No video is ever ready in this test, so the offer can go live only through the test build's
  // own delay.
  _canShowVideo = false;
  SetPlayer(3, 0, 0);
  Open(true);
  ExpectOffer("ButtonPower", false);
  RunSeconds(2.0);
  ExpectOffer("ButtonPower", true);
  // With 0 coins against a price of 167 this button is dead and would take no press in an ordinary
  // build.
  Click("ButtonEnergy");
  EXPECT_EQ(UserData::EnergyLevel(), 4) << "even a dead button upgrades, free";
  EXPECT_EQ(UserData::Coins(), 0);
}

}  // namespace
}  // namespace slugger
