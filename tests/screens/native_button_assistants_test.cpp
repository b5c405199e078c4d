// The buttons that reach the native services: leaderboard, store page, share and the house advert with
// its "new" badge, placed from content as a scene places them.
#include <gtest/gtest.h>

#include "core/user_data.h"
#include "native/native_services_fixture.h"
#include "platform/assets/resources.h"
#include "platform/scene/scene_loader.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_components.h"
#include "screens/house_ad_button_assistant.h"
#include "screens/title_components.h"
#include "screens/tweet_button_assistant.h"

namespace slugger {
namespace {

using testing_support::Journal;

// Places the three service buttons and the house advert from the test content. The journal records
// native calls as text, while the bridge also gives them as structured calls with a method name.
class NativeButtonAssistantsTest : public testing_support::NativeServicesFixture {
 protected:
  NativeButtonAssistantsTest() {
    RegisterUiComponents(ComponentRegistry::Instance());
    RegisterTitleComponents(ComponentRegistry::Instance());
  }

  // Places the buttons and runs their first frame.
  Object& PlaceButtons() {
    Object* root = _loader.Instantiate(_engine, "Prefabs/Services/NativeButtons");
    EXPECT_NE(root, nullptr);
    RunFrames(1);
    return *root;
  }
  void Click(Object& root, const char* button) { root.Find(button)->GetComponent<Button>()->Click(); }

  // Must stay ahead of the loader, which is built from it and destroyed before it.
  Resources _resources{SLUGGER_TEST_FIXTURES "/content"};
  SceneLoader _loader{_resources};
};

TEST_F(NativeButtonAssistantsTest, EachButtonReachesItsService) {
  Object& root = PlaceButtons();
  // The comparisons below are against the whole journal, so calls made during placing have to be
  // dropped first.
  TakeJournal();
  Click(root, "ButtonRanking");
  EXPECT_EQ(TakeJournal(), (Journal{"showLeaderBoard(0)", "showOptionalAdRank()"}));
  Click(root, "ButtonReview");
  EXPECT_EQ(TakeJournal(), Journal{"ShowAppStoreInApp()"});

  EXPECT_EQ(root.Find("ButtonShare")->GetComponent<TweetButtonAssistant>()->Location(), ShareLocation::LvResult);
  Click(root, "ButtonShare");
  // The share needs frames to pass before it reaches the native side. Only the last call is
  // compared, so others may come before it.
  RunFrames(62);
  const std::vector<NativeCall> calls = _bridge.TakeCalls();
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.back().method, "launchTwitterWithMessage");
}

TEST_F(NativeButtonAssistantsTest, TheHouseAdvertBadgeShowsFromTenDaysAfterTheLastPress) {
  const DateTime now = DateTime::Local(2024, 3, 15, 12, 0, 0);
  _device.Clock().SetFixed(now);
  struct Case {
    const char* name;
    std::optional<DateTime> pushed;  // none: never pressed
    bool badge;
  };
  // The first case is 10 days less 60 minutes, one hour short of the limit; the second shows that
  // the limit itself already counts.
  const Case cases[] = {
      {"9 days 23 hours", now.AddDays(-10).AddMinutes(60), false},
      {"exactly 10 days", now.AddDays(-10), true},
      {"a year", now.AddDays(-365), true},
      {"today", now, false},
      {"never pressed", std::nullopt, true},
  };
  for (const Case& c : cases) {
    // The cached values go together with the stored ones; otherwise a press time from the case
    // before could still be read.
    UserData::ForgetCache();
    _store.DeleteAll();
    // Saved before the buttons are placed, because the badge is decided by their first frame. The
    // case without a time saves nothing.
    if (c.pushed) UserData::SetTimeOfPushedHouseAdButton(*c.pushed);
    Object& root = PlaceButtons();
    EXPECT_EQ(root.Find("ButtonHouseAd/NewBadge")->ActiveSelf(), c.badge) << c.name;
    _engine.Destroy(root);
  }
}

TEST_F(NativeButtonAssistantsTest, PressingTheHouseAdvertHidesTheBadgeRemembersTheTimeAndOpensTheWebPage) {
  const DateTime now = DateTime::Local(2024, 3, 15, 12, 0, 0);
  // A fixed clock lets the stored press time be compared for exact equality.
  _device.Clock().SetFixed(now);
  Object& root = PlaceButtons();
  ASSERT_TRUE(root.Find("ButtonHouseAd/NewBadge")->ActiveSelf());
  TakeJournal();
  Click(root, "ButtonHouseAd");
  EXPECT_FALSE(root.Find("ButtonHouseAd/NewBadge")->ActiveSelf());
  EXPECT_EQ(UserData::TimeOfPushedHouseAdButton(), now);
  EXPECT_EQ(TakeJournal(), Journal{"showCommonWebUSA()"});
  // Asks the rule directly, without placing buttons again: 9.99 days after the press is still
  // under ten.
  EXPECT_FALSE(HouseAdButtonAssistant::ShowsNewBadge(UserData::TimeOfPushedHouseAdButton(), now.AddDays(9.99)));
}

}  // namespace
}  // namespace slugger
