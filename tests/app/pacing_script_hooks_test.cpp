// The frame rate's script commands in-process: `option` sets the player's choices as the settings do
// (their events raised, so the host re-paces at once), and `paced` hands its span of real-time play to
// the host and answers what it ran; a host without a real clock of its frames says so.
#include "app/pacing_script_hooks.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>

#include <nlohmann/json.hpp>

#include "app/frame_host.h"
#include "app/script_driver.h"
#include "core/player_options.h"
#include "platform/device/device.h"
#include "platform/log/log.h"
#include "platform/prefs/prefs.h"
#include "platform/scene/engine.h"
#include "platform/script/script_registry.h"
#include "script_answers.h"

namespace slugger {
namespace {

using nlohmann::json;

// A host whose spans of real-time play are told, not played: `span` is what they ran; nothing without
// one, as from a headless host.
class SpanHost : public FrameHost {
 public:
  bool RunFrame() override { return true; }
  bool Idle() override { return true; }
  std::optional<PlayedSpan> PlayInRealTime(double seconds, bool uncapped) override {
    asked = seconds;
    askedUncapped = uncapped;
    return span;
  }
  std::optional<PlayedSpan> span;
  double asked = 0.0;
  bool askedUncapped = false;
};

class PacingScriptHooksTest : public ::testing::Test {
 protected:
  PacingScriptHooksTest() { RegisterPacingScriptHooks(registry, {engine, device, host, driver, log}); }

  std::vector<json> Run(std::initializer_list<const char*> lines) { return app_testing::RunLines(driver, out, lines); }

  PrefStore store{std::filesystem::path()};
  Prefs::Use usePrefs{store};
  Device device{std::filesystem::path(), "en"};
  Log::Capture log{SCRIPT_LOG_WINDOW};
  Engine engine;
  SpanHost host;
  ScriptRegistry registry;
  std::ostringstream out;
  ScriptDriver driver{registry, out};
};

TEST_F(PacingScriptHooksTest, OptionSetsTheChoicesAndRaisesTheirEvents) {
  int rateEvents = 0;
  int batteryEvents = 0;
  ScopedSubscription rate = PlayerOptions::OnChangeFrameRate().Listen([&](PlayerOptions::FrameRate) { ++rateEvents; });
  ScopedSubscription battery = PlayerOptions::OnChangeBatteryMode().Listen([&](bool) { ++batteryEvents; });
  EXPECT_TRUE(Run({"option frame-rate 30"}).empty());
  EXPECT_EQ(PlayerOptions::ChosenFrameRate(), PlayerOptions::FrameRate::Fps30);
  EXPECT_TRUE(Run({"option frame-rate display", "option battery-mode on"}).empty());
  EXPECT_EQ(PlayerOptions::ChosenFrameRate(), PlayerOptions::FrameRate::Display);
  EXPECT_TRUE(PlayerOptions::BatteryMode());
  EXPECT_EQ(PlayerOptions::TargetFramesPerSecond(), 30);
  EXPECT_TRUE(Run({"option battery-mode off", "option frame-rate 60"}).empty());
  EXPECT_FALSE(PlayerOptions::BatteryMode());
  EXPECT_EQ(rateEvents, 3);
  EXPECT_EQ(batteryEvents, 2);

  for (const char* bad : {"option", "option frame-rate 45", "option frame-rate", "option battery-mode 1",
                          "option volume 0.5", "option frame-rate 30 60"}) {
    const auto answers = Run({bad});
    ASSERT_EQ(answers.size(), 1u) << bad;
    EXPECT_NE(answers[0]["error"].get<std::string>().find("usage: option"), std::string::npos) << bad;
  }
  EXPECT_EQ(PlayerOptions::ChosenFrameRate(), PlayerOptions::FrameRate::Fps60);
  EXPECT_EQ(rateEvents, 3);
}

TEST_F(PacingScriptHooksTest, PacedHandsTheSpanToTheHostAndAnswersWhatItRan) {
  const auto none = Run({"paced 1"});
  ASSERT_EQ(none.size(), 1u);
  EXPECT_NE(none[0]["error"].get<std::string>().find("needs a desktop window"), std::string::npos);

  host.span = FrameHost::PlayedSpan{300, 10.0, false};
  const auto answers = Run({"paced 10 uncapped", "option battery-mode on", "paced 2.5"});
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(answers[0], json({{"paced", "uncapped"}, {"frames", 300}, {"seconds", 10.0}, {"framesPerSecond", 30.0}}));
  EXPECT_EQ(answers[1]["paced"], 30);
  EXPECT_DOUBLE_EQ(host.asked, 2.5);
  EXPECT_FALSE(host.askedUncapped);
  PlayerOptions::SetBatteryMode(false);
  PlayerOptions::SetChosenFrameRate(PlayerOptions::FrameRate::Display);
  EXPECT_EQ(Run({"paced 1"})[0]["paced"], "display");
  EXPECT_FALSE(driver.Ended());

  for (const char* bad : {"paced", "paced 0", "paced -1", "paced 4000", "paced 1 fast", "paced 1 uncapped 2"}) {
    const auto wrong = Run({bad});
    ASSERT_EQ(wrong.size(), 1u) << bad;
    EXPECT_NE(wrong[0]["error"].get<std::string>().find("usage: paced"), std::string::npos) << bad;
  }

  // The window closed during the span: the script ends with it.
  host.span = FrameHost::PlayedSpan{12, 0.2, true};
  Run({"paced 1"});
  EXPECT_TRUE(driver.Ended());
}

}  // namespace
}  // namespace slugger
