// The title's settings panel through the real program and its script driver: its volume sliders move
// under a drag and a tap and set what the music plays at, its tabs show one page at a time (a hidden
// page's slider cannot be moved), and its switches and frame-rate buttons store their choices.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "app/slugger_process.h"

namespace slugger {
namespace {

using app_testing::RunScript;
using app_testing::TempDir;
using nlohmann::json;

constexpr const char* FRAME = "UI/Setting/Panel/Frame/";

std::string Click(const std::string& path) { return "click " + std::string(FRAME) + path + "\n"; }

TEST(SettingsPanel, SlidersSetTheVolumesAndTheDisplayPageStoresItsChoices) {
  TempDir dir;
  // At 540 x 960 the music slider's track spans x 0.605 to 0.898 at y 0.412, the effects one at y 0.588.
  const std::string script =
      "wait 0.1\n" + app_testing::ACCEPT_CONSENT +
      "click UI/Setting/ButtonSetting\nwait 0.6\n"
      "drag 0.62 0.412 0.7515 0.43\npref get OPTION_MUSIC_VOLUME\n"
      "tap 0.6758 0.588\nwait 0.1\npref get OPTION_EFFECTS_VOLUME\nstate\n" +
      Click("Tabs/TabDisplay") + "find " + FRAME + "Pages/SoundPage\n" +
      "drag 0.62 0.412 0.89 0.412\npref get OPTION_MUSIC_VOLUME\n" + Click("Pages/DisplayPage/ButtonFrameRate30") +
      Click("Pages/DisplayPage/ButtonBatteryMode") + Click("Pages/DisplayPage/ButtonLargerText") +
      Click("Pages/DisplayPage/ButtonReducedMotion") + Click("Pages/DisplayPage/ButtonReducedMotion") +
      "pref get OPTION_FRAME_RATE\npref get OPTION_BATTERY_MODE\npref get OPTION_LARGER_TEXT\n"
      "pref get OPTION_REDUCED_MOTION\n";
  const auto run = RunScript(dir.Path(), script, {"--size", "540x960"});
  ASSERT_EQ(run.answers.size(), 9u) << run.log;
  EXPECT_NEAR(run.answers[0]["value"].get<double>(), 0.5, 0.02) << run.answers[0].dump();
  EXPECT_NEAR(run.answers[1]["value"].get<double>(), 0.25, 0.02) << run.answers[1].dump();
  // A fresh player's music is muted, but its source already holds the volume it will play at.
  EXPECT_NEAR(run.answers[2]["audio"]["BGMVolume"].get<double>(), 0.5 * run.answers[0]["value"].get<double>(), 1e-4);
  EXPECT_EQ(run.answers[3]["active"], false) << "the sound page is hidden behind the display page";
  EXPECT_EQ(run.answers[4]["value"], run.answers[0]["value"]) << "a hidden slider does not move";
  EXPECT_EQ(run.answers[5]["value"], 0) << "30 frames a second";
  // The store keeps a set switch as its own key, a cleared one as an empty text.
  EXPECT_EQ(run.answers[6]["value"], "OPTION_BATTERY_MODE");
  EXPECT_EQ(run.answers[7]["value"], "OPTION_LARGER_TEXT");
  EXPECT_EQ(run.answers[8]["value"], "") << "tapped twice";
}

}  // namespace
}  // namespace slugger
