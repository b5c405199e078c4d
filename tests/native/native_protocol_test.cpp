// The native protocol against the game: every request of the native managers calls a method of the
// protocol with arguments of its kinds, the managers between them reach every method it names, and the
// advert manager answers every callback it names; and what an argument list fits.
#include "native/native_protocol.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/project_setting.h"
#include "native/ad_manager.h"
#include "native/common_native_manager.h"
#include "native/decimal.h"
#include "native/native_services_fixture.h"
#include "native/ranking_manager.h"
#include "native/share_manager.h"
#include "platform/scene/component_registry.h"

namespace slugger {
namespace {

TEST(NativeProtocol, AnArgumentListFitsOnlyItsKindsInOrder) {
  // Each letter stands for one argument, in order: i for an int32_t, s for a string. "is"
  // therefore refuses a swapped pair, a list too short or too long, and an integer in second
  // place.
  const NativeMethod method{"m", "is"};
  const struct {
    NativeArgs args;
    bool fits;
  } cases[] = {
      {{int32_t{1}, std::string("a")}, true},
      {{std::string("a"), int32_t{1}}, false},
      {{int32_t{1}}, false},
      {{int32_t{1}, std::string("a"), std::string("b")}, false},
      {{int32_t{1}, int32_t{2}}, false},
  };
  for (const auto& c : cases) EXPECT_EQ(method.Fits(c.args), c.fits) << testing_support::DescribeCall("m", c.args);
  // The extra parentheses keep the comma inside the braces from splitting the macro's argument.
  EXPECT_TRUE((NativeMethod{"none", ""}.Fits({})));
}

TEST(NativeProtocol, NamesAreFoundOnlyInTheirOwnList) {
  ASSERT_NE(NativeProtocol::FindMethod("reportScore"), nullptr);
  EXPECT_EQ(NativeProtocol::FindMethod("reportScore")->kinds, "ii");
  EXPECT_TRUE(NativeProtocol::FindMethod("canShowRewardVideo")->isStatic);
  EXPECT_EQ(NativeProtocol::FindMethod("FinishInterstial"), nullptr);
  EXPECT_EQ(NativeProtocol::FindMethod("ShowAppStoreInapp"), nullptr);
  EXPECT_TRUE(NativeProtocol::IsCallback("FinishInterstial"));
  EXPECT_FALSE(NativeProtocol::IsCallback("showOptionalAd"));
  // One set serves both lists, so a name that is both a method and a callback fails just as a name
  // listed twice does.
  std::set<std::string_view> names;
  for (const NativeMethod& method : NativeProtocol::Methods())
    EXPECT_TRUE(names.insert(method.name).second) << method.name;
  for (std::string_view callback : NativeProtocol::Callbacks()) EXPECT_TRUE(names.insert(callback).second) << callback;
}

class NativeProtocolGameTest : public testing_support::NativeServicesFixture {};

TEST_F(NativeProtocolGameTest, EveryRequestOfTheGameIsAMethodOfTheProtocolAndEveryMethodIsReached) {
  AdManager& ads = *AdManager::Instance();
  CommonNativeManager& common = *CommonNativeManager::Instance();
  RankingManager& ranking = *RankingManager::Instance();
  ads.CheckCanShowVideo(AdManager::RewardType::ResultX3);
  ads.ShowVideoAd(AdManager::RewardType::ResultX3);
  ads.ShowSplashAd(AdManager::InterstitialType::None);
  ads.ShowSplashAdIfNeeded(1);
  ads.UpdateAdWithScene("Game", true);
  ads.UpdateAdWithTitleHelp();
  ads.UpdateAdWithPause(true);
  ads.UpdateAdWithContinue(false);
  ads.ShowWallAd();
  ads.CheckCanShowPopupRect(2);
  ads.ShowPopupRect();
  ads.HidePopupRect();
  ads.ReportGDPRAnalytic(1);
  ads.ReportGDPRAds(0);
  ads.ReportRetentionCount(3);
  ads.ReportSessionPlayCount();
  common.ReportAnalytic("GamePlayCount");
  common.ReportLevelAnalytic("PlayerLV_{0}", 10);
  common.ReportTenjinAnalytic("level1_Cleared");
  common.ShowReviewPopUp();
  common.ShowAppStoreInApp(0);
  common.ShowCommonWeb();
  {
    // ShowCommonWeb runs a second time with a Japanese device in case the request depends on the
    // language. The inner scope ends its use, so the later calls see the fixture's device again.
    Device japanese(_dataDir.Path(), "ja_JP.UTF-8");
    Device::Use use(japanese);
    common.ShowCommonWeb();
  }
  ranking.ShowLeaderBoard();
  // The argument types pick the overloads: an integer, a float, a Decimal, and an integer with a
  // float.
  ranking.ReportScore(int32_t{120});
  ranking.ReportScore(2.5f);
  ranking.ReportScore(*Decimal::Parse("1.25"));
  ranking.ReportScore(int32_t{2}, 7.9f);
  ShareManager::Instance()->Tweet(ShareLocation::Result);
  ShareManager::Instance()->Tweet(ShareLocation::LvResult);
  // Gives requests that go out after a delay time to be sent before the calls are collected: 1.1 s
  // is 66 frames.
  RunSeconds(1.1);

  std::set<std::string_view> reached;
  // The fixture has already taken the start-up calls, so a method counts as reached only through
  // the requests above.
  for (const NativeCall& call : _bridge.TakeCalls()) {
    const NativeMethod* method = NativeProtocol::FindMethod(call.method);
    // Must stop the test, since the pointer is dereferenced just below.
    ASSERT_NE(method, nullptr) << call.method << " is no method of the native protocol";
    EXPECT_TRUE(method->Fits(call.args)) << testing_support::DescribeCall(call.method, call.args) << " does not fit "
                                         << method->kinds;
    // Keeps the protocol's own name, not call.method: the set holds views, and the list of calls
    // is gone once the loop ends.
    reached.insert(method->name);
  }
  // The opposite direction: a method added to the protocol fails here until a request above
  // reaches it.
  for (const NativeMethod& method : NativeProtocol::Methods()) {
    EXPECT_TRUE(reached.count(method.name)) << method.name << " is named by the protocol but no request reaches it";
  }
}

TEST_F(NativeProtocolGameTest, TheAdvertManagerAnswersEveryCallbackOfTheProtocol) {
  // Looked up by its registered name, which the fixture's RegisterNativeComponents provides. Only
  // the presence of each callback is checked; none is run.
  const ComponentRegistry::ClassInfo* info = ComponentRegistry::Instance().Find("AdManager");
  ASSERT_NE(info, nullptr);
  for (std::string_view callback : NativeProtocol::Callbacks())
    EXPECT_NE(info->FindMethod(callback), nullptr) << callback;
}

}  // namespace
}  // namespace slugger
