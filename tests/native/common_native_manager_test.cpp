// The common native services: the one binding, analytics on its channels in order, the level-key rule,
// the review prompt, the store page and the web page by system language, and scene loads passed on.
#include "native/common_native_manager.h"

#include <gtest/gtest.h>

#include "native/analytics_key.h"
#include "native/native_services_fixture.h"
#include "platform/log/log.h"
#include "platform/native/native_object.h"
#include "services/scene_navigator.h"

namespace slugger {
namespace {

using testing_support::Journal;

// Drives CommonNativeManager from the game side and checks what reaches the native layer. The
// fixture creates the managers, loads the first scene and moves the startup calls out of the
// journal, so each test starts with an empty one. Every native call on the fixture's bridge is
// then written down as text, and TakeJournal returns that text and clears it, so a check covers
// just the calls made since the last take.
class CommonNativeManagerTest : public testing_support::NativeServicesFixture {
 protected:
  CommonNativeManager& Common() { return *CommonNativeManager::Instance(); }
};

TEST(NativePluginTest, TheClassNameIsThePackageIdentifierAPointAndTheName) {
  EXPECT_EQ(NativePlugin::FullClassName(CommonNativePlugin::PLUGIN_NAME), "com.skylineslugger.game.CommonPlugin");
}

TEST_F(CommonNativeManagerTest, BindsTheOneNativeInstanceThatEveryPluginCalls) {
  ASSERT_NE(Common().CommonAndroidPlugin(), nullptr);
  EXPECT_EQ(Common().CommonAndroidPlugin()->ClassName(), "com.skylineslugger.game.CommonPlugin");
  // A plugin binds only when given a name, and logs the class it binds.
  NativeBridge bridge;
  // The plugin made below works against this bridge, which has no class defined. The checks after
  // it therefore cover the empty name and the logged class name, not a successful binding.
  NativeBridge::Use use(bridge);
  Object& object = _engine.CreateObject("Other");
  Log::Capture log;
  CommonNativePlugin& plugin = object.AddComponent<CommonNativePlugin>();
  plugin.Init("");
  EXPECT_EQ(plugin.BoundInstance(), nullptr);
  EXPECT_TRUE(log.Lines().empty());
  plugin.Init(CommonNativePlugin::PLUGIN_NAME);
  EXPECT_TRUE(log.ContainsExactly("ネイティブプラグイン名 : com.skylineslugger.game.CommonPlugin"));
}

TEST_F(CommonNativeManagerTest, AnalyticsKeysReachFacebookThenFlurry) {
  Log::Capture log;
  Common().ReportAnalytic(AnalyticsKey::GAME_PLAY_COUNT);
  Common().ReportTenjinAnalytic("level1_Cleared");
  EXPECT_TRUE(log.ContainsExactly("ReportAnalytic GamePlayCount"));
  EXPECT_TRUE(log.ContainsExactly("ReportTenjinAnalytic level1_Cleared"));
  // Comparing the whole journal fixes the order and also rules out extra calls: the Tenjin report
  // must not go to the other two channels as well.
  EXPECT_EQ(TakeJournal(), (Journal{"reportToFacebookAnalytic(\"GamePlayCount\")", "reportToFlurry(\"GamePlayCount\")",
                                    "reportToTenjinAnalytic(\"level1_Cleared\")"}));
}

TEST_F(CommonNativeManagerTest, LevelKeysGoOutBelowFiftyAndForTheTensUpToAHundred) {
  // 49 passes as a level below fifty, 50, 60 and 100 as tens. 55 and 99 are neither, and 110 is a
  // ten but lies past a hundred.
  const std::pair<int, bool> cases[] = {{1, true},  {49, true},  {50, true},  {55, false},
                                        {60, true}, {99, false}, {100, true}, {110, false}};
  for (const auto& [level, reported] : cases) {
    EXPECT_EQ(AnalyticsKey::IsReportedLevel(level), reported) << level;
    Common().ReportLevelAnalytic(AnalyticsKey::PLAYER_LV, level);
    const std::string key = "\"PlayerLV_" + std::to_string(level) + "\"";
    // Level 60 must give both calls with "PlayerLV_60", while level 55 must leave the journal
    // empty.
    const Journal expected =
        reported ? Journal{"reportToFacebookAnalytic(" + key + ")", "reportToFlurry(" + key + ")"} : Journal{};
    EXPECT_EQ(TakeJournal(), expected) << level;
  }
}

TEST_F(CommonNativeManagerTest, ReviewPromptAndStorePageWithoutTheId) {
  Log::Capture log;
  Common().ShowReviewPopUp();
  Common().ShowAppStoreInApp(123456);
  EXPECT_TRUE(log.ContainsExactly("ShowReviewPopUp"));
  EXPECT_TRUE(log.ContainsExactly("ShowAppStoreInApp"));
  // The 123456 passed in must not show up: the call goes out with empty parentheses.
  EXPECT_EQ(TakeJournal(), (Journal{"showReviewPopup()", "ShowAppStoreInApp()"}));
}

TEST_F(CommonNativeManagerTest, TheJapaneseWebPageOnlyOnAJapaneseSystem) {
  const std::pair<const char*, const char*> cases[] = {
      {"ja_JP.UTF-8", "showCommonWebJPN()"}, {"en", "showCommonWebUSA()"}, {"zh", "showCommonWebUSA()"},
      {"zh_TW", "showCommonWebUSA()"},       {"C", "showCommonWebUSA()"},
  };
  for (const auto& [language, call] : cases) {
    // The managers were created while the fixture's "en" device was in use, so the Japanese case
    // passes only if the language is looked up when the page is opened, not kept from startup.
    Device device(_dataDir.Path(), language);
    Device::Use use(device);
    Log::Capture log;
    Common().ShowCommonWeb();
    EXPECT_TRUE(log.ContainsExactly("ShowCommonWeb"));
    EXPECT_EQ(TakeJournal(), Journal{call}) << language;
  }
}

TEST_F(CommonNativeManagerTest, EverySceneLoadSendsTheAdvertSceneNumber) {
  Log::Capture log;
  SceneNavigator::Instance()->MoveToScene("Game");
  RunFrames(1);
  EXPECT_TRUE(log.ContainsExactly("OnLoadedScene + 0"));
  // The fixture registers "Game" under 0, which is the number logged, yet the advert call carries
  // 1, so the two must not be mixed up.
  EXPECT_EQ(TakeJournal(), Journal{"updateAd(1)"});
}

}  // namespace
}  // namespace slugger
