// The advert facade: availability checks and load reports, video answers, the optional advert after a
// game with the review prompt after the tenth, review mode, callbacks arriving by name, answers that
// nothing awaits, and the music around adverts.
#include "native/ad_manager.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "app/engine_systems.h"
#include "app/run_wide_managers.h"
#include "native/common_native_manager.h"
#include "native/native_services_fixture.h"
#include "platform/log/log.h"
#include "services/audio_name.h"
#include "services/bgm_manager.h"
#include "support/audio_players.h"

namespace slugger {
namespace {

using RewardType = AdManager::RewardType;
using InterstitialType = AdManager::InterstitialType;

// The tests act on the manager from both ends: they call its methods as the game would, and
// Deliver plays the native side by sending a callback by name to "NativeManager". Native calls and
// advert events land in one journal, so a single comparison checks content and order. TakeJournal
// empties it, so each expectation covers only what happened since the last one.
class AdManagerTest : public testing_support::NativeServicesFixture {
 protected:
  // Dereferences Instance() unchecked; this relies on the fixture's constructor having made the
  // run-wide managers and run one frame.
  AdManager& Ads() { return *AdManager::Instance(); }
};

TEST_F(AdManagerTest, StartUpReportsReviewModeOffAndSendsTheGamesSceneNumber) {
  // The scene load and OnInitNative("false") at the first frame each send the number of "Game".
  EXPECT_EQ(_startupJournal, (testing_support::Journal{"updateAd(1)", "updateAd(1)"}));
  EXPECT_FALSE(Ads().IsRevewing());
}

TEST_F(AdManagerTest, OnInitNativeTurnsReviewModeOnOnlyForTrueExactly) {
  // "true" comes first, so "TRUE" has to switch the mode off again instead of merely leaving it
  // off.
  const std::pair<const char*, bool> cases[] = {{"true", true}, {"TRUE", false}, {"True", false}, {"false", false}};
  for (const auto& [text, reviewing] : cases) {
    // A fresh capture for each case: with a shared one, the "False" line of an earlier case would
    // satisfy a later one.
    Log::Capture log;
    ASSERT_TRUE(Deliver("OnInitNative", text));
    EXPECT_EQ(Ads().IsRevewing(), reviewing) << text;
    EXPECT_TRUE(log.ContainsExactly(reviewing ? "OnInitNative : True" : "OnInitNative : False")) << text;
    // The scene number is sent again on every delivery, even when the mode stays as it was.
    EXPECT_EQ(TakeJournal(), testing_support::Journal{"updateAd(1)"}) << text;
  }
}

TEST_F(AdManagerTest, ALoadReportNamesTheLatestAvailabilityCheck) {
  EXPECT_TRUE(Ads().CheckCanShowVideo(RewardType::Power));
  _canShowVideo = false;
  EXPECT_FALSE(Ads().CheckCanShowVideo(RewardType::ResultX3));
  // The callback carries no type, so the report uses the type of the last check: Power, then
  // ResultX3, gives 5. That this check returned false makes no difference.
  ASSERT_TRUE(Deliver("FinishLoadRewardVideo"));
  EXPECT_EQ(TakeJournal(),
            (testing_support::Journal{"canShowRewardVideo", "canShowRewardVideo", "RewardVideoLoaded 5"}));
}

TEST_F(AdManagerTest, AVideoCountsAsWatchedOnlyForTrueExactly) {
  const std::pair<const char*, const char*> cases[] = {
      {"true", "RewardVideoComplete 1 true"},
      {"True", "RewardVideoComplete 1 false"},
      {"false", "RewardVideoComplete 1 false"},
      {"", "RewardVideoComplete 1 false"},
  };
  for (const auto& [text, outcome] : cases) {
    // Asked for anew in each pass, because an answer uses up its request. An answer other than
    // "true" still raises the event, with false.
    Ads().ShowVideoAd(RewardType::OfflineReward);
    ASSERT_TRUE(Deliver("FinishedPlayingMovieAd", text));
    EXPECT_EQ(TakeJournal(), (testing_support::Journal{"showRewardVideo()", outcome})) << text;
  }
}

TEST_F(AdManagerTest, ASecondVideoRequestRedirectsTheOneAnswer) {
  Ads().ShowVideoAd(RewardType::Power);
  // Both requests go out to the plugin, but only one awaited type is kept, and Energy (3) replaces
  // Power. The first answer raises 3; the second finds nothing awaited and raises no event.
  Ads().ShowVideoAd(RewardType::Energy);
  Deliver("FinishedPlayingMovieAd", "true");
  Deliver("FinishedPlayingMovieAd", "true");
  EXPECT_EQ(TakeJournal(),
            (testing_support::Journal{"showRewardVideo()", "showRewardVideo()", "RewardVideoComplete 3 true"}));
}

TEST_F(AdManagerTest, AnAnswerIsTakenOnlyForItsOwnRequestWhileItIsRaisedAndAnUntakenOneIsLogged) {
  const AdManager::VideoRequestId first = Ads().ShowVideoAd(RewardType::Power);
  // Same type as the first request, so only the id can tell the two apart.
  const AdManager::VideoRequestId second = Ads().ShowVideoAd(RewardType::Power);
  EXPECT_NE(first, second);
  EXPECT_FALSE(Ads().TakeAnswer(second)) << "no answer is being raised";
  std::vector<std::pair<bool, bool>> taken;
  bool takeSecond = true;
  // In the first round the replaced request is refused and the current one accepted, giving
  // {false, true}. The two arguments may be evaluated in either order, so a refused take must
  // leave the answer available to the other.
  ScopedSubscription listening = AdManager::RewardVideoComplete().Listen(
      [&](RewardType, bool) { taken.emplace_back(Ads().TakeAnswer(first), takeSecond && Ads().TakeAnswer(second)); });
  Log::Capture log;
  ASSERT_TRUE(Deliver("FinishedPlayingMovieAd", "true"));
  EXPECT_FALSE(Ads().TakeAnswer(second)) << "only while it is raised";
  EXPECT_FALSE(log.Contains("pays nothing"));
  // From here the listener only tries the first id, which is stale, and the id of the next request
  // is not kept. Nobody takes that answer, which brings out the log line.
  takeSecond = false;
  Ads().ShowVideoAd(RewardType::Power);
  ASSERT_TRUE(Deliver("FinishedPlayingMovieAd", "true"));
  EXPECT_EQ(taken, (std::vector<std::pair<bool, bool>>{{false, true}, {false, false}}));
  EXPECT_TRUE(log.Contains("the offer that asked for this video has closed; it pays nothing"));
  // The listener holds the test's locals by reference, so the subscription must not outlive them.
  listening.Reset();
}

TEST_F(AdManagerTest, TheTenthGamesAdvertAsksForTheReviewPromptBeforeItCloses) {
  // 9 and 11 stand on either side of 10 to show that the prompt belongs to the tenth game alone,
  // not to every game from the tenth on.
  const std::pair<int, testing_support::Journal> cases[] = {
      {9, {"showOptionalAd(9)", "InterAdClose 0"}},
      {10, {"showOptionalAd(10)", "showReviewPopup()", "InterAdClose 0"}},
      {11, {"showOptionalAd(11)", "InterAdClose 0"}},
  };
  for (const auto& [playCount, expected] : cases) {
    UserData::SetPlayCount(playCount);
    Log::Capture log;
    Ads().ShowSplashAd(InterstitialType::None);
    EXPECT_TRUE(log.ContainsExactly("ShowSplashAd : 0"));
    ASSERT_TRUE(Deliver("FinishInterstial"));
    EXPECT_EQ(TakeJournal(), expected) << "play count " << playCount;
  }
}

TEST_F(AdManagerTest, AnswersThatNothingAwaitsAreLoggedAndChangeNothing) {
  // At ten an accepted FinishInterstial also asks for the review prompt, so a stray answer that
  // got through would show in the journal.
  UserData::SetPlayCount(10);
  Log::Capture log;
  // Never asked for.
  EXPECT_TRUE(Deliver("FinishedPlayingMovieAd", "true"));
  EXPECT_TRUE(Deliver("FinishInterstial"));
  EXPECT_TRUE(log.Contains("FinishedPlayingMovieAd(\"true\") with no rewarded video asked for: ignored"));
  EXPECT_TRUE(log.Contains("FinishInterstial with no optional advert asked for: ignored"));
  EXPECT_TRUE(TakeJournal().empty());

  // Each answered twice: the second changes nothing.
  Ads().ShowVideoAd(RewardType::SpecialChara);
  Ads().ShowSplashAd(InterstitialType::None);
  Deliver("FinishedPlayingMovieAd", "true");
  Deliver("FinishInterstial");
  Deliver("FinishedPlayingMovieAd", "true");
  Deliver("FinishInterstial");
  // The video event stands between showOptionalAd and showReviewPopup, which shows that the prompt
  // is asked for when the advert's answer arrives, not when the advert is requested.
  EXPECT_EQ(TakeJournal(),
            (testing_support::Journal{"showRewardVideo()", "showOptionalAd(10)", "RewardVideoComplete 7 true",
                                      "showReviewPopup()", "InterAdClose 0"}));

  // A method or an object that is not there.
  EXPECT_FALSE(Deliver("FinishInterstitial"));
  // Calls the bridge directly because the fixture's Deliver always addresses "NativeManager".
  EXPECT_FALSE(_bridge.Deliver(_engine, NativeMessage{"NativeManagr", "FinishInterstial", ""}));
  EXPECT_TRUE(TakeJournal().empty());
}

TEST_F(AdManagerTest, QueuedCallbacksReachTheManagerInTheNextFrame) {
  Ads().ShowVideoAd(RewardType::ResultX3);
  _bridge.SendMessage("NativeManager", "FinishedPlayingMovieAd", "true");
  EXPECT_EQ(TakeJournal(), testing_support::Journal{"showRewardVideo()"});
  // SendMessage only queues, unlike Deliver; the queued callback reaches the manager during a
  // frame run with these systems installed.
  InstallSystems(_engine, {.bridge = &_bridge});
  RunFrames(1);
  EXPECT_EQ(TakeJournal(), testing_support::Journal{"RewardVideoComplete 5 true"});
}

TEST_F(AdManagerTest, SceneNumbersFollowTheTable) {
  Ads().UpdateAdWithTitleHelp();
  Ads().UpdateAdWithPause(true);
  Ads().UpdateAdWithPause(false);
  Ads().UpdateAdWithContinue(true);
  Ads().UpdateAdWithContinue(false);
  Log::Capture log;
  // An unknown scene name is logged and adds no sixth updateAd to the list below. Ending the pause
  // or the continue offer sends 1, the number of "Game".
  Ads().UpdateAdWithScene("Shop", true);
  EXPECT_TRUE(log.Contains("\"Shop\" has no advert scene number; nothing sent"));
  EXPECT_EQ(TakeJournal(), (testing_support::Journal{"updateAd(1000)", "updateAd(10000)", "updateAd(1)",
                                                     "updateAd(1000)", "updateAd(1)"}));
}

TEST_F(AdManagerTest, ForwardsConsentPlayCountAndTheOtherAdverts) {
  UserData::SetPlayCount(4);
  // The reports return false although their calls go out, so the result does not tell whether
  // anything was sent.
  EXPECT_FALSE(Ads().ReportGDPRAnalytic(1));
  EXPECT_FALSE(Ads().ReportGDPRAds(0));
  EXPECT_FALSE(Ads().ReportRetentionCount(3));
  EXPECT_FALSE(Ads().ReportSessionPlayCount());
  // The callback brings no count; the manager reads it from the player data, hence the second
  // reportSessionPlayCount(4).
  ASSERT_TRUE(Deliver("ReportSessionPlayCount"));
  Ads().ShowWallAd();
  Ads().CheckCanShowPopupRect(2);
  Ads().ShowPopupRect();
  Ads().HidePopupRect();
  // Sends nothing here: the expected journal ends with hidePopupRect().
  Ads().ShowSplashAdIfNeeded(1);
  EXPECT_EQ(TakeJournal(),
            (testing_support::Journal{"reportGDPRAnalytic(1)", "reportGDPRAds(0)", "reportRetentionCount(3)",
                                      "reportSessionPlayCount(4)", "reportSessionPlayCount(4)", "showWallAd()",
                                      "checkCanShowPopupRect(2)", "showPopupRect()", "hidePopupRect()"}));
}

TEST_F(AdManagerTest, TheConsentDialogRequestIsLoggedInASceneWithoutTheDialog) {
  Log::Capture log;
  // Delivery succeeds because the method exists; only the dialog is absent, as the fixture's
  // "Game" scene is loaded without objects of its own.
  ASSERT_TRUE(Deliver("ShowGDRP"));
  EXPECT_TRUE(log.Contains("ShowGDRP: the scene has no GDPRController; the consent dialog is not shown"));
  EXPECT_TRUE(TakeJournal().empty());
}

TEST(AdManagerWithoutNativeClassTest, CallsAreLoggedAndDropped) {
  RegisterNativeComponents(ComponentRegistry::Instance());
  PrefStore store{std::filesystem::path()};
  Prefs::Use usePrefs{store};
  // No class is defined on this bridge, which is why the test does without the fixture. Store and
  // bridge are declared before the engine, so they are destroyed after it.
  NativeBridge empty;
  NativeBridge::Use useBridge(empty);
  Engine engine;
  // Opened before the managers are made, so that it also holds what they log while starting.
  Log::Capture log;
  MainManager::CreateSelf(RunWideManagers());
  engine.Frame(1.0 / 60.0);
  AdManager* ads = AdManager::Instance();
  ASSERT_NE(ads, nullptr);
  EXPECT_FALSE(ads->CheckCanShowVideo(RewardType::Power));
  ads->ShowVideoAd(RewardType::Power);
  EXPECT_TRUE(log.Contains("no native class com.skylineslugger.game.CommonPlugin"));
  EXPECT_TRUE(log.Contains("AdPlugin: no native instance to call showRewardVideo on; the call is dropped"));
  EXPECT_TRUE(empty.TakeCalls().empty());
}

TEST(AdManagerAloneTest, RequestsForOthersThatNothingAnswersAreLoggedAndDropped) {
  RegisterNativeComponents(ComponentRegistry::Instance());
  PrefStore store{std::filesystem::path()};
  Prefs::Use usePrefs{store};
  NativeBridge bridge;
  NativeBridge::Use useBridge(bridge);
  Engine engine;
  // Only the native object is made, with two components, so none of the other run-wide managers is
  // there to listen for these requests.
  MainManager::CreateSelf({{std::string(MainManager::NATIVE_MANAGER_NAME), [](Object& native) {
                              native.AddComponent<CommonNativeManager>();
                              native.AddComponent<AdManager>();
                            }}});
  engine.Frame(1.0 / 60.0);
  for (const char* request : {"PauseSound", "ResumeSound", "ShowGDRP"}) {
    Log::Capture log;
    // Still true: the method is found and run, and the request is lost one step later, when it is
    // passed on.
    ASSERT_TRUE(bridge.Deliver(engine, NativeMessage{"NativeManager", request, ""})) << request;
    EXPECT_TRUE(log.Contains(std::string("AdManager::") + request + ": nothing answers it; dropped")) << request;
  }
}

// The music player pauses and resumes around a full-screen advert.
using AdManagerMusicTest = testing_support::AudioPlayersFixture;

TEST_F(AdManagerMusicTest, PauseSoundAndResumeSoundPauseAndResumeTheMusic) {
  RegisterNativeComponents(ComponentRegistry::Instance());
  NativeBridge bridge;
  MainManager::CreateSelf(RunWideManagers());
  RunFrames(1);
  BGMManager* music = BGMManager::Instance();
  ASSERT_NE(music, nullptr);
  music->PlayBGM(AudioName::TOVARIX_BGM);
  RunFrames(1);
  // Without this the pause check below would also pass for music that had never started.
  ASSERT_TRUE(music->Source().IsPlaying());
  // Deliver acts at once, so no frame is needed before the check.
  ASSERT_TRUE(bridge.Deliver(_engine, NativeMessage{"NativeManager", "PauseSound", ""}));
  EXPECT_FALSE(music->Source().IsPlaying());
  ASSERT_TRUE(bridge.Deliver(_engine, NativeMessage{"NativeManager", "ResumeSound", ""}));
  EXPECT_TRUE(music->Source().IsPlaying());
}

}  // namespace
}  // namespace slugger
