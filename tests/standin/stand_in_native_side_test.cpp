// The native stand-in driven as the game drives it, through the bridge: the automatic answers of a
// headless run, the script's control in manual mode, the advert, review and leaderboard panels opened and
// clicked headless, consent gating the analytics file, the leaderboard book, share cards, and addresses
// that come only from the settings.
#include "desktop/desktop_share_service.h"
#include "standin/stand_in_native_side.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/engine_systems.h"
#include "standin/stand_in_leaderboard_book.h"
#include "standin/stand_in_native_components.h"
#include "standin/stand_in_native_panel.h"
#include "native/native_protocol.h"
#include "platform/assets/resources.h"
#include "platform/device/date_time.h"
#include "platform/device/device.h"
#include "platform/log/log.h"
#include "platform/native/native_bridge.h"
#include "platform/native/native_object.h"
#include "platform/prefs/pref_store.h"
#include "platform/prefs/prefs.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/engine.h"
#include "platform/scene/input.h"
#include "platform/scene/scene_loader.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/localization.h"
#include "platform/ui/sprite.h"
#include "platform/ui/touch_area.h"
#include "platform/ui/ui_components.h"
#include "platform/ui/ui_root.h"
#include "support/scratch_dir.h"

namespace slugger {
namespace {

using Heard = std::vector<std::string>;
using Mode = StandInNativeMode;

// Length of one simulated frame in seconds; tests advance time by whole frames and never wait for
// real time.
constexpr double FRAME = 1.0 / 60.0;
constexpr const char* CLASS_NAME = "com.skylineslugger.game.CommonPlugin";

// Stands in for the game's callback receiver on "NativeManager": notes every callback it receives.
class NativeManagerProbe : public Component {
 public:
  // Callbacks in the order they arrived, with any text argument after a space; Take empties it.
  Heard heard;

  void OnInitNative(const std::string& text) { heard.push_back("OnInitNative " + text); }
  void FinishLoadRewardVideo() { heard.push_back("FinishLoadRewardVideo"); }
  void FinishedPlayingMovieAd(const std::string& text) { heard.push_back("FinishedPlayingMovieAd " + text); }
  void FinishInterstial() { heard.push_back("FinishInterstial"); }
  void PauseSound() { heard.push_back("PauseSound"); }
  void ResumeSound() { heard.push_back("ResumeSound"); }
  void ShowGDRP() { heard.push_back("ShowGDRP"); }
  void ReportSessionPlayCount() { heard.push_back("ReportSessionPlayCount"); }

  static void Bind(Binder<NativeManagerProbe>& b) {
    // Messages find these methods by the bound name, so the strings must match the protocol's
    // spelling exactly, as the expected lists in the tests do.
    b.Method("OnInitNative", &NativeManagerProbe::OnInitNative);
    b.Method("FinishLoadRewardVideo", &NativeManagerProbe::FinishLoadRewardVideo);
    b.Method("FinishedPlayingMovieAd", &NativeManagerProbe::FinishedPlayingMovieAd);
    b.Method("FinishInterstial", &NativeManagerProbe::FinishInterstial);
    b.Method("PauseSound", &NativeManagerProbe::PauseSound);
    b.Method("ResumeSound", &NativeManagerProbe::ResumeSound);
    b.Method("ShowGDRP", &NativeManagerProbe::ShowGDRP);
    b.Method("ReportSessionPlayCount", &NativeManagerProbe::ReportSessionPlayCount);
  }
};

std::string ReadFile(const std::filesystem::path& file) {
  // Binary mode here and in WriteFile keeps line endings as they are, so the tests can compare
  // files byte for byte.
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteFile(const std::filesystem::path& file, const std::string& text) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

class StandInNativeSideTest : public ::testing::Test {
 protected:
  StandInNativeSideTest() {
    // The component types are registered before any test opens a panel. The language is fixed too,
    // since the tests compare panel texts in English.
    RegisterUiComponents(ComponentRegistry::Instance());
    RegisterStandInNativeComponents(ComponentRegistry::Instance());
    ComponentRegistry::Instance().Register<NativeManagerProbe>("NativeManagerProbe");
    Localization::SetLanguage("en");
    device.SetScreenSize(640, 1136);
    // A fixed clock makes the dates on the leaderboard, the analytics times and the names of the
    // share cards predictable.
    device.Clock().SetFixed(DateTime::Local(2024, 5, 1, 12, 30, 0));
    probe = &engine.CreateObject("NativeManager").AddComponent<NativeManagerProbe>();
    ui.AddComponent<UIRoot>();
    delivering =
        bridge.Delivering().Listen([this](const NativeMessage& message) { delivered.push_back(message.method); });
  }
  // Whatever a test drove the side through, it answered only with callbacks of the native protocol.
  ~StandInNativeSideTest() override {
    // The subscription ends before the list is read, so nothing can be added to it during the
    // loop.
    delivering.Reset();
    for (const std::string& method : delivered) EXPECT_TRUE(NativeProtocol::IsCallback(method)) << method;
  }

  // Installs the systems with the side in its place among them, makes the game's instance of its class and
  // runs the first frame.
  void Start(Mode mode, StandInNativeSettings settings = {}) {
    // InstallSystems decides when the side is created, by calling the function set here. The
    // lambda refers to Start's own locals and moves the settings out, so it must run during that
    // call, and once.
    SystemParts parts{.bridge = &bridge};
    parts.nativeSide = [&](Engine& installing) {
      side = &installing.AddSystem<StandInNativeSide>(
          StandInNativeSide::Context{installing, bridge, device, loader, CLASS_NAME, "NativeManager"},
          std::move(settings), mode, std::make_unique<DesktopShareService>(device));
    };
    InstallSystems(engine, parts);
    input = engine.GetSystem<Input>();
    plugin = bridge.CreateInstance(CLASS_NAME);
    ASSERT_NE(plugin, nullptr);
    // Callbacks queued while the side was set up are delivered in this frame, so a Take right
    // after Start already sees them.
    Frames(1);
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine.Frame(FRAME);
  }
  // Adding 0.5 rounds to the nearest frame instead of cutting off: 2.9 seconds gives 174 frames
  // even if the product falls just below 174.
  void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }
  // The callbacks received since the last take.
  Heard Take() {
    Heard taken;
    // Swapping leaves the probe's list empty, so each expectation covers just what came since the
    // previous Take, in order.
    taken.swap(probe->heard);
    return taken;
  }
  bool CanShowVideo() { return plugin->CallStaticBool("canShowRewardVideo"); }
  StandInNativePanel* Panel(const std::string& name) {
    Object* object = ui.FindChild(name);
    // A panel whose object is already marked counts as closed, even if the interface still finds
    // it by name.
    return object && !object->IsMarked() ? object->GetComponent<StandInNativePanel>() : nullptr;
  }
  Button& PanelButton(const std::string& panel, const std::string& path) {
    Object* object = ui.Find(panel + "/" + path);
    EXPECT_NE(object, nullptr) << path;
    return *object->GetComponent<Button>();
  }
  std::string PanelMessage(const std::string& name) { return Panel(name)->message->Text(); }
  std::filesystem::path Data(const std::string& name) const { return dataDir.Path() / name; }
  void Tap(glm::vec2 at) {
    // Input takes screen pixels, so the interface position is converted first. Press and release
    // are queued in separate frames, which makes a tap last two frames; tests that count time
    // after a tap must include them.
    const glm::vec2 pixels = ui.GetComponent<UIRoot>()->UIToScreen(at);
    input->QueueDown(Input::Source::Script, 0, pixels);
    Frames(1);
    input->QueueUp(Input::Source::Script, 0, pixels);
    Frames(1);
  }

  // The order of these members matters. They are built from top to bottom and destroyed in
  // reverse: the device needs the directory's path, each Use needs the object it points to, and
  // the engine goes before the bridge, resources and loader that its side refers to.
  testing_support::ScratchDir dataDir;
  Device device{dataDir.Path(), "en"};
  Device::Use useDevice{device};
  PrefStore store{std::filesystem::path()};
  Prefs::Use usePrefs{store};
  NativeBridge bridge;
  NativeBridge::Use useBridge{bridge};
  Resources resources;
  SceneLoader loader{resources};
  Engine engine;
  Input* input = nullptr;  // an engine system, once Start has installed them
  Object& ui = engine.CreateObject("UI");
  NativeManagerProbe* probe = nullptr;
  StandInNativeSide* side = nullptr;
  std::unique_ptr<NativeObject> plugin;
  ScopedSubscription delivering;
  Heard delivered;
};

TEST_F(StandInNativeSideTest, AutoModeLoadsAtOnceAndAnswersEveryAdvertByItself) {
  Start(Mode::Auto);
  // In auto mode no load delay applies: the video is reported ready in the first frame, after the
  // start callbacks.
  EXPECT_EQ(Take(), (Heard{"OnInitNative false", "ShowGDRP", "FinishLoadRewardVideo"}));
  EXPECT_TRUE(CanShowVideo());

  plugin->Call("showRewardVideo");
  Frames(1);
  EXPECT_EQ(Take(), Heard{"PauseSound"});
  EXPECT_FALSE(CanShowVideo()) << "the video being shown is no longer loaded";
  // The default automatic answer takes 0.5 seconds, or 30 frames; with the frame above, 31 have
  // passed. The answer comes before the sound resumes, and the next video loads straight away.
  Seconds(0.5);
  EXPECT_EQ(Take(), (Heard{"FinishedPlayingMovieAd true", "ResumeSound", "FinishLoadRewardVideo"}));
  EXPECT_TRUE(CanShowVideo());

  // One FinishInterstial for every call: at once off the schedule, after the advert on it.
  struct Case {
    int playCount;
    bool advert;
  };
  // By the default schedule 3 and 6 show an advert, and the other counts get their answer without
  // one.
  for (const Case c : {Case{1, false}, Case{2, false}, Case{3, true}, Case{4, false}, Case{6, true}, Case{7, false}}) {
    SCOPED_TRACE(c.playCount);
    plugin->Call("showOptionalAd", {c.playCount});
    Frames(1);
    if (c.advert) {
      EXPECT_EQ(Take(), Heard{"PauseSound"});
      // One frame has run already, so this reaches frame 25, short of the 30 that half a second
      // takes. The next 0.1 seconds reach frame 31, past it.
      Seconds(0.4);
      EXPECT_EQ(Take(), Heard{});
      Seconds(0.1);
      EXPECT_EQ(Take(), (Heard{"ResumeSound", "FinishInterstial"}));
    } else {
      EXPECT_EQ(Take(), Heard{"FinishInterstial"});
    }
    // Two idle seconds would reveal a second answer to the same call.
    Seconds(2);
    EXPECT_EQ(Take(), Heard{});
  }
}

TEST_F(StandInNativeSideTest, ManualModeAnswersNothingAndOffersAVideoOnlyAfterTheScriptLoadedOne) {
  Start(Mode::Manual);
  EXPECT_EQ(Take(), (Heard{"OnInitNative false", "ShowGDRP"}));
  EXPECT_FALSE(CanShowVideo());

  // A load report to another object does not count.
  engine.CreateObject("Elsewhere");
  bridge.SendMessage("Elsewhere", "FinishLoadRewardVideo");
  Frames(1);
  EXPECT_FALSE(CanShowVideo());

  // SendMessage queues the callback and the next frame delivers it. The side takes the video as
  // loaded at delivery, the same moment the game hears of it.
  bridge.SendMessage("NativeManager", "FinishLoadRewardVideo");
  EXPECT_FALSE(CanShowVideo()) << "not before it is delivered";
  Frames(1);
  EXPECT_EQ(Take(), Heard{"FinishLoadRewardVideo"});
  EXPECT_TRUE(CanShowVideo());
  EXPECT_TRUE(CanShowVideo()) << "asking does not use it up";

  // Showing the video uses it up even though no answer will follow.
  plugin->Call("showRewardVideo");
  EXPECT_FALSE(CanShowVideo());
  // Count 3 is on the schedule and 4 is off it. Auto mode would answer 4 at once, but here both
  // must stay silent.
  plugin->Call("showOptionalAd", {3});
  plugin->Call("showOptionalAd", {4});
  // Ten seconds is longer than any default delay: 0.5 to answer, 2 to load, 3 to close and 6 for a
  // video.
  Seconds(10);
  EXPECT_EQ(Take(), Heard{});

  // Back in auto mode a video is loaded at once.
  side->SetMode(Mode::Auto);
  Frames(1);
  EXPECT_EQ(Take(), Heard{"FinishLoadRewardVideo"});
  EXPECT_TRUE(CanShowVideo());
}

TEST_F(StandInNativeSideTest, APanelVideoLoadsAfterItsDelayAndAnswersTrueOnlyWhenWatchedToTheEnd) {
  // A game screen that is already high in the interface.
  Object& game = engine.CreateObject("GameButton", &ui);
  Sprite& gameSprite = game.AddComponent<Sprite>();
  // The sprite fills the 640 x 1136 screen, so a tap at (0, 0) reaches the game whenever no panel
  // is above it.
  gameSprite.size = {640, 1136};
  // The panel has to find this depth and go one above it, to 51.
  gameSprite.depth = 50;
  game.AddComponent<TouchArea>();
  int gameTaps = 0;
  game.AddComponent<Button>().onClick().Subscribe(game, [&] { ++gameTaps; });

  Start(Mode::Panels);
  Take();
  EXPECT_FALSE(CanShowVideo());
  // A request with no video loaded is answered false right away, with no panel and no pause of the
  // sound.
  plugin->Call("showRewardVideo");
  Frames(1);
  EXPECT_EQ(Take(), Heard{"FinishedPlayingMovieAd false"}) << "nothing loaded yet";
  // The default load delay is 2 seconds, counted from the start.
  Seconds(2);
  EXPECT_EQ(Take(), Heard{"FinishLoadRewardVideo"});
  ASSERT_TRUE(CanShowVideo());

  // Watched to the end.
  plugin->Call("showRewardVideo");
  // The panel is there as soon as the call returns; no frame has to run first.
  StandInNativePanel* panel = Panel("NativeRewardedVideo");
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->GetObject().GetComponent<Sprite>()->depth, 51) << "above everything the game shows";
  EXPECT_TRUE(panel->CloseControlShown());
  EXPECT_EQ(PanelMessage("NativeRewardedVideo"), "Reward in 6 s");
  Tap({0, 0});
  EXPECT_EQ(gameTaps, 0) << "the panel keeps taps from the game";
  EXPECT_EQ(Take(), Heard{"PauseSound"});
  // The tap took 2 frames, so after these 180 the video has run 182 frames, about 3.03 seconds.
  // The 2.97 left is shown rounded up as 3.
  Seconds(3);
  EXPECT_EQ(PanelMessage("NativeRewardedVideo"), "Reward in 3 s");
  // Now 356 frames have run, about 5.93 of the 6 seconds, so there is no answer yet. Six more
  // frames pass the end.
  Seconds(2.9);
  EXPECT_EQ(Take(), Heard{});
  Seconds(0.1);
  EXPECT_EQ(Take(), (Heard{"FinishedPlayingMovieAd true", "ResumeSound"}));
  EXPECT_EQ(Panel("NativeRewardedVideo"), nullptr);
  // With the panel gone, the same tap now reaches the game's button.
  Tap({0, 0});
  EXPECT_EQ(gameTaps, 1);

  // The next one loads after the delay again, and closed early answers false.
  EXPECT_FALSE(CanShowVideo());
  Seconds(2);
  EXPECT_EQ(Take(), Heard{"FinishLoadRewardVideo"});
  plugin->Call("showRewardVideo");
  Seconds(1);
  // About 1 of the 6 seconds has been watched, so closing gives no reward. The sound still
  // resumes, after the answer.
  PanelButton("NativeRewardedVideo", "ButtonCloseAdvert").Click();
  Frames(1);
  EXPECT_EQ(Take(), (Heard{"PauseSound", "FinishedPlayingMovieAd false", "ResumeSound"}));
  EXPECT_EQ(Panel("NativeRewardedVideo"), nullptr);
}

TEST_F(StandInNativeSideTest, AnInterstitialPanelOffersItsCloseControlAfterTheDelayAndAnswersOnce) {
  Start(Mode::Panels);
  // The video finishes loading in this time, and Take drops its report, which would otherwise turn
  // up in the lists below.
  Seconds(2);
  Take();

  plugin->Call("showOptionalAd", {3});
  StandInNativePanel* panel = Panel("NativeInterstitial");
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->CloseControlShown());
  EXPECT_EQ(PanelMessage("NativeInterstitial"), "You can close this in 3 s");
  panel->Close();  // a close before the control shows (from code: the control is hidden) changes nothing
  // 174 frames are 2.9 seconds, just short of the 3 second delay; the 6 frames after them complete
  // it. The earlier Close must not have removed the panel or sent an answer.
  Seconds(2.9);
  EXPECT_FALSE(panel->CloseControlShown());
  Seconds(0.1);
  EXPECT_TRUE(panel->CloseControlShown());
  EXPECT_EQ(Take(), Heard{"PauseSound"});
  Seconds(5);
  EXPECT_EQ(Take(), Heard{}) << "it waits for the player";

  PanelButton("NativeInterstitial", "ButtonCloseAdvert").Click();
  Frames(1);
  // For an interstitial the sound resumes before the answer, the reverse of a rewarded video.
  EXPECT_EQ(Take(), (Heard{"ResumeSound", "FinishInterstial"}));
  EXPECT_EQ(Panel("NativeInterstitial"), nullptr);

  // A panel that a scene load destroys still answers, once.
  plugin->Call("showOptionalAd", {6});
  ASSERT_NE(Panel("NativeInterstitial"), nullptr);
  // Destroying the object skips the close control and its delay, yet the game must still get its
  // sound back and its answer. The 5 seconds that follow would show a repeated one.
  engine.Destroy(*ui.FindChild("NativeInterstitial"));
  Seconds(5);
  EXPECT_EQ(Take(), (Heard{"PauseSound", "ResumeSound", "FinishInterstial"}));
}

TEST_F(StandInNativeSideTest, WithoutAnInterfaceRootPanelsModeAnswersAsAutoDoes) {
  // The root is destroyed and a frame run before the side is installed. From here on the fixture's
  // ui reference must not be used, so this test calls neither Panel nor Tap.
  engine.Destroy(ui);
  Frames(1);
  Start(Mode::Panels);
  Seconds(2);
  Take();
  Log::Capture log;
  plugin->Call("showRewardVideo");
  // Long enough for the automatic answer after 0.5 seconds, far too short for the 6 second video.
  // No new load is reported in the list: the 2 second delay of panels mode still holds.
  Seconds(0.6);
  EXPECT_EQ(Take(), (Heard{"PauseSound", "FinishedPlayingMovieAd true", "ResumeSound"}));
  EXPECT_TRUE(log.Contains("no interface root"));
}

TEST_F(StandInNativeSideTest, ReviewAndLeaderboardPanelsOpenTheStorePageAndListTheBestDistances) {
  StandInNativeSettings settings;
  // A short board lets four distances push one off the end.
  settings.leaderboardLength = 3;
  settings.bestDistanceKey = "KEY_HIGH_SCORE_ALL";
  Start(Mode::Panels, settings);

  plugin->Call("showReviewPopup");
  ASSERT_NE(Panel("NativeReview"), nullptr);
  // Putting the rating off closes the panel without opening a page, so the later check finds
  // exactly one address, from the second popup.
  PanelButton("NativeReview", "Box/ButtonRateLater").Click();
  Frames(1);
  EXPECT_EQ(Panel("NativeReview"), nullptr);
  EXPECT_TRUE(device.OpenedURLs().empty());
  plugin->Call("showReviewPopup");
  PanelButton("NativeReview", "Box/ButtonRateNow").Click();
  Frames(1);
  EXPECT_EQ(Panel("NativeReview"), nullptr);
  EXPECT_EQ(device.OpenedURLs(), std::vector<std::string>{settings.storeUrl});

  // No best distance has been stored yet, so opening the board adds no entry.
  plugin->Call("showLeaderBoard", {0});
  EXPECT_EQ(PanelMessage("NativeLeaderboard"), "No distances yet. Play a game!");
  PanelButton("NativeLeaderboard", "Box/ButtonCloseLeaderboard").Click();
  Frames(1);
  EXPECT_EQ(Panel("NativeLeaderboard"), nullptr);

  // The best distance is entered when the board opens; reported scores too; each distance once, the best
  // three kept.
  store.SetInt("KEY_HIGH_SCORE_ALL", 120);
  plugin->Call("reportScore", {1, 300});
  // A score of 0 makes no entry; the board and the saved book below both lack it.
  plugin->Call("reportScore", {1, 0});
  plugin->Call("reportScore", {1, 80});
  // The clock moves to the next day before 120 is reported, so the dates show that each entry
  // keeps the day it was entered.
  device.Clock().SetFixed(DateTime::Local(2024, 5, 2, 9, 0, 0));
  plugin->Call("reportScore", {1, 120});
  plugin->Call("showLeaderBoard", {0});
  // 300, 120 and 80 already fill the three places, so 50 drops out. The stored best of 120 is
  // entered again on opening but is still listed once.
  plugin->Call("reportScore", {1, 50});
  plugin->Call("showLeaderBoard", {0});
  EXPECT_EQ(PanelMessage("NativeLeaderboard"), "1.  300M  2024-05-01\n2.  120M  2024-05-02\n3.  80M  2024-05-01");

  // The book is kept in the data directory.
  StandInLeaderboardBook again(dataDir.Path(), 3);
  EXPECT_EQ(again.Entries(),
            (std::vector<StandInLeaderboardBook::Entry>{{300, "2024-05-01"}, {120, "2024-05-02"}, {80, "2024-05-01"}}));

  // Without panels the entries go to the log.
  side->SetMode(Mode::Auto);
  Log::Capture log;
  plugin->Call("showLeaderBoard", {0});
  EXPECT_TRUE(log.Contains("1. 300 (2024-05-01), 2. 120 (2024-05-02), 3. 80 (2024-05-01)"));
}

TEST(StandInLeaderboardBook, AnUnreadableBookIsSetAsideAndBadEntriesAreSkipped) {
  testing_support::ScratchDir dir;
  Log::Capture log;
  // The JSON is cut off inside its array, so it cannot be parsed.
  WriteFile(dir / "leaderboard.json", "{\"entries\": [");
  StandInLeaderboardBook broken(dir.Path(), 10);
  EXPECT_TRUE(broken.Entries().empty());
  // The unreadable text is kept whole under another name, so entering a new score cannot overwrite
  // it.
  EXPECT_EQ(ReadFile(dir / "leaderboard.json.unreadable"), "{\"entries\": [");
  EXPECT_TRUE(broken.Enter(40, "2024-05-01"));

  // This replaces whatever the first book left there. Entry 0 is good, entry 1 has a negative
  // score and entry 2 has text for a score; the log names the bad ones by their place in the file.
  WriteFile(dir / "leaderboard.json",
            R"({"entries": [{"score": 70, "date": "2024-04-01"}, {"score": -3, "date": "x"}, {"score": "9"}]})");
  StandInLeaderboardBook partly(dir.Path(), 10);
  EXPECT_EQ(partly.Entries(), (std::vector<StandInLeaderboardBook::Entry>{{70, "2024-04-01"}}));
  EXPECT_TRUE(log.Contains("/entries/1"));
  EXPECT_TRUE(log.Contains("/entries/2"));
}

TEST_F(StandInNativeSideTest, AnalyticsAreKeptOnlyWhileAnalyticsConsentIsGiven) {
  Start(Mode::Auto);
  const std::filesystem::path file = Data("analytics.jsonl");
  // No consent answer has been given at this point, which counts the same as a refusal.
  plugin->Call("reportToFacebookAnalytic", {std::string("GamePlayCount")});
  plugin->Call("reportGDPRAnalytic", {0});
  plugin->Call("reportToFlurry", {std::string("GamePlayCount")});
  plugin->Call("reportGDPRAnalytic", {7});  // neither answer: not kept
  plugin->Call("reportSessionPlayCount", {4});
  EXPECT_FALSE(std::filesystem::exists(file)) << "not answered, then refused: nothing is written";

  // From here until the next refusal, reports are written. Earlier ones are lost, not held back
  // and added later.
  plugin->Call("reportGDPRAnalytic", {1});
  plugin->Call("reportToFacebookAnalytic", {std::string("GamePlayCount")});
  plugin->Call("reportToTenjinAnalytic", {std::string("level1_Cleared")});
  plugin->Call("reportSessionPlayCount", {4});
  // Withdrawing consent stops new lines but leaves the three already written in the file.
  plugin->Call("reportGDPRAnalytic", {0});
  plugin->Call("reportToFlurry", {std::string("Refused again")});
  plugin->Call("reportGDPRAds", {0});
  // The whole text is compared, so the order of the fields and the line ends count as well. The
  // play count of 4 is stored as the text "4".
  EXPECT_EQ(ReadFile(file),
            "{\"time\":\"2024-05-01T12:30:00\",\"channel\":\"reportToFacebookAnalytic\",\"key\":\"GamePlayCount\"}\n"
            "{\"time\":\"2024-05-01T12:30:00\",\"channel\":\"reportToTenjinAnalytic\",\"key\":\"level1_Cleared\"}\n"
            "{\"time\":\"2024-05-01T12:30:00\",\"channel\":\"reportSessionPlayCount\",\"key\":\"4\"}\n");
  // Both refusals are stored as 0. Parsing first makes this check independent of spacing and key
  // order.
  EXPECT_EQ(nlohmann::json::parse(ReadFile(Data("native_consent.json"))),
            (nlohmann::json{{"analytics", 0}, {"ads", 0}}));
}

TEST_F(StandInNativeSideTest, ConsentIsAskedAtStartUntilBothAnswersAreKept) {
  struct Case {
    const char* kept;  // the consent file's text, or null for none
    bool asks;
  };
  // Both answers must be present and usable to stop the question: one alone, a value of 3 or a
  // file that is not JSON leads to asking again.
  const Case cases[] = {
      {nullptr, true},
      {R"({"analytics": 1})", true},
      {R"({"analytics": 1, "ads": 0})", false},
      {R"({"analytics": 3, "ads": 0})", true},
      {"not json", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kept ? c.kept : "no file");
    testing_support::ScratchDir dir;
    if (c.kept) WriteFile(dir / "native_consent.json", c.kept);
    // Each case gets its own directory, device and bridge, so no answer carries over to the next.
    // Start is not called, so this is the one side in the engine's reach.
    Device other(dir.Path(), "en");
    NativeBridge otherBridge;
    StandInNativeSide check({engine, otherBridge, other, loader, CLASS_NAME, "NativeManager"}, {}, Mode::Manual,
                            std::make_unique<DesktopShareService>(other));
    // The queue is delivered by hand to the fixture's engine, where the probe receives it; no
    // frame is needed.
    otherBridge.DeliverQueued(engine);
    const Heard heard = Take();
    // Other start callbacks may be in the list too, so it is searched for this one instead of
    // compared whole.
    EXPECT_EQ(std::find(heard.begin(), heard.end(), "ShowGDRP") != heard.end(), c.asks);
  }
}

TEST_F(StandInNativeSideTest, ASharePutsTheTextOnTheClipboardAndKeepsACardInShares) {
  Start(Mode::Auto);
  testing_support::ScratchDir elsewhere;
  // Both pictures have the same file name but different contents, so the copied bytes tell which
  // one was taken.
  WriteFile(Data("Screenshot.png"), "PNG inside");
  WriteFile(elsewhere / "Screenshot.png", "PNG outside");
  const std::string inside = Data("Screenshot.png").string();
  struct Case {
    const char* name;
    std::string image;
    bool copied;
    const char* logged;
  };
  // The path through .. begins with the data directory's own path and still leads out of it, so
  // comparing the beginnings of the texts would not be enough. The directory itself is refused as
  // well, since it is not a file inside.
  const Case cases[] = {
      {"a screenshot in the data directory", inside, true, nullptr},
      {"text alone", "", false, nullptr},
      {"a screenshot elsewhere", (elsewhere / "Screenshot.png").string(), false, "lies outside the data directory"},
      {"a way out through ..", (dataDir.Path() / ".." / elsewhere.Path().filename() / "Screenshot.png").string(), false,
       "lies outside the data directory"},
      {"the data directory itself", dataDir.Path().string(), false, "lies outside the data directory"},
      {"a missing screenshot", Data("Gone.png").string(), false, "no screenshot at"},
  };
  int card = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Log::Capture log;
    const std::string text = std::string("Hit 123M!\n#SkylineSlugger ") + c.name;
    // Text alone goes through the protocol's other method, which takes no picture path.
    if (c.image.empty()) {
      plugin->Call("launchTwitterWithMessage", {text});
    } else {
      plugin->Call("launchTwitterWithImage", {text, c.image});
    }
    EXPECT_EQ(device.ClipboardText(), text);
    // The clock stands still, so every card has the same time stamp and a number must tell them
    // apart. The first has none; for the second, card goes from 1 to 2 and the name ends in "-2",
    // up to "-6".
    const std::string base = "shares/share-20240501-123000" + (card++ ? "-" + std::to_string(card) : std::string());
    EXPECT_EQ(ReadFile(Data(base + ".txt")), text);
    // A refused or missing picture costs the card its image only: the text is still saved and put
    // on the clipboard.
    EXPECT_EQ(std::filesystem::exists(Data(base + ".png")), c.copied);
    if (c.copied) {
      EXPECT_EQ(ReadFile(Data(base + ".png")), "PNG inside");
    }
    if (c.logged) {
      EXPECT_TRUE(log.Contains(c.logged));
    }
  }
}

TEST_F(StandInNativeSideTest, AddressesComeOnlyFromTheSettingsAndOnlyWebAddressesOpen) {
  StandInNativeSettings settings;
  // The scheme is in capitals to show that its case does not matter, and the address is opened
  // just as written.
  settings.storeUrl = "HTTPS://store.example/app";
  settings.webUrlJapanese = "file:///etc/passwd";
  // This starts like a web address but has a space and more text after it, so it must not be
  // opened either.
  settings.webUrl = "https://maker.example/ --new-window";
  Start(Mode::Auto, settings);
  Log::Capture log;
  plugin->Call("ShowAppStoreInApp");
  plugin->Call("showCommonWebJPN");
  plugin->Call("showCommonWebUSA");
  // The wall advert leads to one of the two web pages, and both of those addresses are refused
  // here.
  plugin->Call("showWallAd");
  EXPECT_EQ(device.OpenedURLs(), std::vector<std::string>{"HTTPS://store.example/app"});
  EXPECT_TRUE(log.Contains("\"file:///etc/passwd\" of the native settings is not an http or https URL; not opened"));

  // The defaults open as they are; a Japanese system's wall advert is the Japanese page.
  Device japanese(dataDir.Path(), "ja_JP.UTF-8");
  NativeBridge otherBridge;
  // This side registers under its own class name on its own bridge, so the instance made below
  // belongs to it and not to the side from Start.
  StandInNativeSide defaults({engine, otherBridge, japanese, loader, "Other", "NativeManager"}, {}, Mode::Auto,
                             std::make_unique<DesktopShareService>(japanese));
  std::unique_ptr<NativeObject> other = otherBridge.CreateInstance("Other");
  other->Call("ShowAppStoreInApp");
  other->Call("showCommonWebUSA");
  other->Call("showWallAd");
  EXPECT_EQ(japanese.OpenedURLs(),
            (std::vector<std::string>{StandInNativeSettings{}.storeUrl, "https://skylineslugger.example/",
                                      "https://skylineslugger.example/ja/"}));
}

TEST_F(StandInNativeSideTest, CallsOutsideTheTableOrWithTheWrongArgumentsAreRefused) {
  Start(Mode::Auto);
  Take();
  Log::Capture log;
  // The count must be an integer: the text "3" does not match, although as a number it would be on
  // the advert schedule.
  plugin->Call("showOptionalAd", {std::string("3")});
  plugin->Call("showOptionalAd");
  plugin->Call("launchTwitterWithImage", {std::string("only text")});
  plugin->Call("openAnything", {std::string("https://example.com")});
  // This method is in the protocol, so the call is accepted and merely logged as having no effect
  // on the desktop.
  plugin->Call("showPopupRect");
  Frames(1);
  // A refused call sends no callback, not even the FinishInterstial that a valid showOptionalAd
  // brings.
  EXPECT_EQ(Take(), Heard{});
  EXPECT_TRUE(log.Contains("has no method showOptionalAd(\"3\")"));
  EXPECT_TRUE(log.Contains("has no method showOptionalAd()"));
  EXPECT_TRUE(log.Contains("has no method launchTwitterWithImage(\"only text\")"));
  EXPECT_TRUE(log.Contains("has no method openAnything"));
  EXPECT_TRUE(log.Contains("the desktop has no popup adverts"));
  EXPECT_TRUE(device.OpenedURLs().empty());
}

TEST_F(StandInNativeSideTest, EveryInstanceMethodOfTheProtocolIsAnswered) {
  Start(Mode::Manual);
  Log::Capture log;
  // The calls come from the protocol's own table, so a method added there without a handler in the
  // side fails this test.
  for (const NativeMethod& method : NativeProtocol::Methods()) {
    // Static methods are called on the class, as CanShowVideo does, and not through an instance.
    if (method.isStatic) continue;
    NativeArgs args;
    // Arguments are built from the method's kinds: 'i' gives the integer 1 and any other kind the
    // text "a", so each call matches its declared signature.
    for (char kind : method.kinds) args.push_back(kind == 'i' ? NativeArg(int32_t{1}) : NativeArg(std::string("a")));
    plugin->Call(method.name, args);
  }
  EXPECT_FALSE(log.Contains("has no method"));
}

}  // namespace
}  // namespace slugger
