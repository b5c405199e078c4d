// The engine's script commands in-process, on a small fixture scene: time in whole frames, `find` by
// path and by bare name, the raw preference store, the log, the lifecycle notifications and `reload`.
#include "app/engine_script_hooks.h"

#include <gtest/gtest.h>

#include <sstream>

#include <nlohmann/json.hpp>

#include "app/frame_host.h"
#include "app/script_driver.h"
#include "platform/device/device.h"
#include "platform/log/log.h"
#include "platform/prefs/prefs.h"
#include "platform/scene/engine.h"
#include "platform/script/script_registry.h"
#include "script_answers.h"
#include "support/recorder.h"

namespace slugger {
namespace {

using nlohmann::json;

// Stands in for the real frame loop: each RunFrame steps the engine by a fixed sixtieth of a
// second, so a test can compare `frames` with the exact number of frames a command should cost.
class CountingHost : public FrameHost {
 public:
  explicit CountingHost(Engine& engine) : _engine(engine) {}
  bool RunFrame() override {
    ++frames;
    _engine.Frame(1.0 / 60.0);
    // The frame in which a quit is requested is still counted and run to its end; only the return
    // value then turns false.
    return !_engine.QuitRequested();
  }
  bool Idle() override { return true; }
  int frames = 0;

 private:
  Engine& _engine;
};

// Wires the script commands to a real engine and a counting host. When a test body starts, the
// scene has been built once, no frame has run, and the log may already hold lines from the set-up.
class EngineScriptHooksTest : public ::testing::Test {
 protected:
  EngineScriptHooksTest() {
    // The constructor's body runs after every member is built, so the hooks may take `driver`
    // although it is declared last.
    RegisterEngineScriptHooks(registry, {engine, device, host, driver, log});
    // Runs again at every load of the scene, so `builds` is 1 after the constructor and goes up by
    // one with each reload.
    engine.RegisterScene("Fixture", 0, [this](Engine& e) {
      ++builds;
      Object& ui = e.CreateObject("UI");
      // Two objects are named "Button" so that the bare name is ambiguous, but only this one
      // carries a Recorder: a "Button:" entry in the journal can come from no other.
      e.CreateObject("Button", &e.CreateObject("Panel", &ui)).AddComponent<testing::Recorder>(journal);
      e.CreateObject("Button", &e.CreateObject("Shop", &ui));
      e.CreateObject("Hidden").SetActive(false);
      e.CreateObject("Title", &ui).AddComponent<testing::Recorder>(journal);
      return true;
    });
    // Created outside the scene's builder and marked to persist, so a reload neither destroys it
    // nor makes a second one.
    Object& manager = engine.CreateObject("Manager");
    manager.AddComponent<testing::Recorder>(journal);
    engine.DontDestroyOnLoad(manager);
    engine.LoadScene("Fixture");
    // LoadScene only asks for the load; this carries it out without a frame, which leaves
    // `host.frames` at 0.
    engine.ApplyPendingSceneLoad();
  }

  // Runs the lines and returns what they answered, one JSON object per answering line.
  std::vector<json> Run(std::initializer_list<const char*> lines) { return app_testing::RunLines(driver, out, lines); }

  // Declared before `usePrefs`, which refers to it, and so destroyed after it.
  PrefStore store{std::filesystem::path()};
  Prefs::Use usePrefs{store};
  Device device{std::filesystem::path(), "en"};
  Log::Capture log{SCRIPT_LOG_WINDOW};
  Engine engine;
  CountingHost host{engine};
  ScriptRegistry registry;
  std::ostringstream out;
  ScriptDriver driver{registry, out};
  testing::Journal journal;
  int builds = 0;
};

TEST_F(EngineScriptHooksTest, WaitsRunWholeFramesOfASixtiethUpToTheFirstFrameAtOrPastTheEnd) {
  struct Case {
    const char* line;
    int frames;
  };
  // A sixtieth is about 0.0167 s: 0.1 s is six frames and rounding must not add a seventh,
  // 1.5416667 s is just over 92.5 frames and so takes 93, and 0.001 s still costs a whole one.
  for (const Case& c : {Case{"frames 3", 3}, Case{"frames 0", 0}, Case{"wait 0.1", 6}, Case{"wait 1.5416667", 93},
                        Case{"wait 0", 0}, Case{"wait 0.001", 1}}) {
    host.frames = 0;
    EXPECT_TRUE(Run({c.line}).empty()) << c.line;
    EXPECT_EQ(host.frames, c.frames) << c.line;
  }
  // Negative, non-numeric, huge, fractional, missing and surplus arguments: each gives exactly one
  // answer, an error.
  for (const char* bad : {"wait -1", "wait soon", "wait 1e10", "frames -2", "frames 1.5", "frames", "wait 1 2"}) {
    const auto answers = Run({bad});
    ASSERT_EQ(answers.size(), 1u) << bad;
    EXPECT_TRUE(answers[0]["error"].is_string()) << bad;
  }
  EXPECT_EQ(Run({"state"})[0]["frame"], engine.Clock().FrameCount());
}

TEST_F(EngineScriptHooksTest, FindTakesAFullPathOrTheNameOfOneActiveObject) {
  // "Hidden" is inactive, yet it is found: it is a root, so its bare name is also its full path.
  const auto answers = Run({"find UI/Panel/Button", "find Title", "find Hidden", "find Manager", "find Button",
                            "find UI/Nothing", "find Nobody"});
  ASSERT_EQ(answers.size(), 7u);
  EXPECT_EQ(answers[0],
            json({{"path", "UI/Panel/Button"}, {"active", true}, {"components", {{"Recorder", json::object()}}}}));
  EXPECT_EQ(answers[1]["path"], "UI/Title");
  EXPECT_EQ(answers[2], json({{"path", "Hidden"}, {"active", false}, {"components", json::object()}}));
  EXPECT_EQ(answers[3]["path"], "Manager");
  // Two active objects named "Button": the answer names both and asks for a full path.
  const std::string several = answers[4]["error"];
  EXPECT_NE(several.find("UI/Panel/Button"), std::string::npos) << several;
  EXPECT_NE(several.find("UI/Shop/Button"), std::string::npos) << several;
  EXPECT_TRUE(answers[5]["error"].is_string());
  EXPECT_TRUE(answers[6]["error"].is_string());

  // Once one of them is hidden the name means the other.
  engine.Find("UI/Shop")->SetActive(false);
  // Only Shop was switched off; its Button drops out because an object under an inactive parent
  // does not count as active.
  EXPECT_EQ(Run({"find Button"})[0]["path"], "UI/Panel/Button");
}

TEST_F(EngineScriptHooksTest, PrefReadsAndWritesTheRawStore) {
  // Eleven lines give seven answers, since a set or delete that succeeds says nothing.
  const auto answers =
      Run({"pref set int KEY_COINS 42", "pref set float RATE 0.1", "pref set string NAME \"Slugger Joe\"",
           "pref get KEY_COINS", "pref get RATE", "pref get NAME", "pref delete KEY_COINS", "pref get KEY_COINS",
           "pref set int KEY_COINS lots", "pref set bool X 1", "pref get"});
  ASSERT_EQ(answers.size(), 7u);
  EXPECT_EQ(answers[0], json({{"key", "KEY_COINS"}, {"type", "int"}, {"value", 42}}));
  // Compared with the double 0.1, so a float merely widened to 0.10000000149 would not match.
  EXPECT_EQ(answers[1], json({{"key", "RATE"}, {"type", "float"}, {"value", 0.1}}));
  EXPECT_EQ(answers[2], json({{"key", "NAME"}, {"type", "string"}, {"value", "Slugger Joe"}}));
  EXPECT_EQ(answers[3], json({{"key", "KEY_COINS"}, {"type", nullptr}, {"value", nullptr}}));
  for (int i = 4; i < 7; ++i) EXPECT_TRUE(answers[i]["error"].is_string()) << answers[i];
  // The key was deleted before the refused `pref set int KEY_COINS lots`, so finding it here would
  // mean the refused line had written something.
  EXPECT_FALSE(store.HasKey("KEY_COINS")) << "a refused set changes nothing";
  EXPECT_EQ(store.GetString("NAME"), "Slugger Joe");
}

TEST_F(EngineScriptHooksTest, LogAnswersTheLinesSinceTheLastLog) {
  // Discards what the set-up logged, so the answers hold this test's lines alone.
  log.Take();
  Log::Info("first");
  Log::Warning("second");
  const auto answers = Run({"log", "log"});
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(answers[0], json({{"log", {"first", "second"}}, {"dropped", 0}}));
  EXPECT_EQ(answers[1], json({{"log", json::array()}, {"dropped", 0}}));
}

TEST_F(EngineScriptHooksTest, LogKeepsTheLatestWindowOfLinesAndCountsTheOlderOnes) {
  log.Take();
  // Well past twice the window, so the capture has had to let lines go more than once.
  const size_t written = SCRIPT_LOG_WINDOW * 5 + 7;
  for (size_t i = 0; i < written; ++i) Log::Info("line " + std::to_string(i));
  // The capture may hold more than one window between reads; the `log` answer is what cuts it down
  // to exactly one.
  EXPECT_LT(log.Lines().size(), 2 * SCRIPT_LOG_WINDOW) << "an unread log stays bounded";
  Log::Info("last");
  const auto answers = Run({"log", "log"});
  ASSERT_EQ(answers.size(), 2u);
  const json& lines = answers[0]["log"];
  ASSERT_EQ(lines.size(), SCRIPT_LOG_WINDOW);
  EXPECT_EQ(lines.back(), "last");
  EXPECT_EQ(lines.front(), "line " + std::to_string(written + 1 - SCRIPT_LOG_WINDOW));
  EXPECT_EQ(answers[0]["dropped"], written + 1 - SCRIPT_LOG_WINDOW);
  EXPECT_EQ(answers[1], json({{"log", json::array()}, {"dropped", 0}})) << "the count starts again after each log";
}

TEST_F(EngineScriptHooksTest, PauseResumeAndQuitDeliverTheirNotificationsAtOnce) {
  // Lets the objects start first, so that the journal, once cleared, holds nothing but the pause.
  Run({"frames 1"});
  journal.clear();
  Run({"pause"});
  // The whole journal is compared: one notification per recorder, in this order, and no Update,
  // because `pause` runs no frame.
  EXPECT_EQ(journal, (testing::Journal{"Manager:Pause(true)", "Button:Pause(true)", "Title:Pause(true)"}));
  EXPECT_TRUE(engine.ApplicationPaused());
  const int64_t before = engine.Clock().GameTicks();
  Run({"frames 10"});
  EXPECT_EQ(engine.Clock().GameTicks(), before) << "no game time passes while paused";
  Run({"resume"});
  EXPECT_FALSE(engine.ApplicationPaused());
  journal.clear();
  Run({"quit"});
  EXPECT_TRUE(engine.QuitRequested());
  EXPECT_TRUE(driver.Ended());
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "Manager:Quit"), 1);
  EXPECT_FALSE(driver.Failed());
}

TEST_F(EngineScriptHooksTest, ReloadBuildsTheSceneAgainRunsItsFirstFrameAndKeepsPersistentObjects) {
  Run({"frames 2"});
  journal.clear();
  EXPECT_TRUE(Run({"reload"}).empty());
  EXPECT_EQ(builds, 2);
  // Two frames from `frames 2` and one that `reload` runs itself.
  EXPECT_EQ(host.frames, 3);
  // The old scene's objects were destroyed, the new ones started and updated in the one frame.
  EXPECT_NE(std::find(journal.begin(), journal.end(), "Button:OnDestroy"), journal.end());
  EXPECT_NE(std::find(journal.begin(), journal.end(), "Title:Start"), journal.end());
  EXPECT_NE(std::find(journal.begin(), journal.end(), "Title:Update"), journal.end());
  EXPECT_EQ(std::find(journal.begin(), journal.end(), "Manager:OnDestroy"), journal.end());
  const auto answers = Run({"find Manager", "state"});
  EXPECT_EQ(answers[0]["active"], true);
  EXPECT_EQ(answers[1]["scene"], "Fixture");
  // The engine's frame count carries on across the reload instead of starting again at 0.
  EXPECT_EQ(answers[1]["frame"], 3);
}

TEST_F(EngineScriptHooksTest, ClockAdvanceMovesTheDevicesWallClock) {
  device.Clock().SetFixed(DateTime::Local(2020, 5, 1, 12, 0, 0));
  // The amounts are minutes: 12:00:00 plus 90 is 13:30:00, and 30.5 back from there is 12:59:30.
  Run({"clock advance 90", "clock advance -30.5"});
  EXPECT_EQ(device.Clock().Now().ToIso8601(), "2020-05-01T12:59:30");
  for (const char* bad : {"clock advance", "clock back 5", "clock advance nan"}) {
    EXPECT_TRUE(Run({bad})[0]["error"].is_string()) << bad;
  }
}

}  // namespace
}  // namespace slugger
