// The title's upgrade shop through the real program and its script driver, with the native side
// answering only when told: coin purchases at the prices of the table, and the video offer of a player
// at level 3 without the coins, live once a video has loaded and paid by a watched video.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/slugger_process.h"

namespace slugger {
namespace {

using app_testing::AnswersWith;
using app_testing::RunScript;
using app_testing::ScriptRun;
using app_testing::TempDir;
using nlohmann::json;

TEST(ShopScreen, TwoPurchasesOfPowerCostTheFirstTwoPrices) {
  TempDir dir;
  // A fresh player starts at level 1 with a price of 100. The first tap takes 100 and the second
  // 132, so 232 of the 1000 coins go and 768 stay; 167 is then the price of the step from level 3
  // to 4.
  const ScriptRun run = RunScript(dir.Path(), "user set Coins 1000\nclick ButtonPower\nclick ButtonPower\nstate\n",
                                  {"--native-mode", "manual"});
  ASSERT_EQ(run.exitStatus, 0) << run.log;
  for (const json& answer : run.answers) ASSERT_FALSE(answer.contains("error")) << answer << run.log;
  const std::vector<json> states = AnswersWith(run, "user");
  ASSERT_EQ(states.size(), 1u) << run.log;
  EXPECT_EQ(states[0]["user"]["PowerLevel"], 3);
  EXPECT_EQ(states[0]["user"]["PowerPrice"], 167);
  EXPECT_EQ(states[0]["user"]["Coins"], 768);
  EXPECT_NE(run.log.find("ReportAnalytic POWER_LV3"), std::string::npos) << run.log;
}

TEST(ShopScreen, ALoadedVideoMakesTheOfferLiveAndAWatchedOneRaisesTheLevelForFree) {
  TempDir dir;
  // 50 coins do not cover the price of 167, and index 0 puts the offer on the power button (a
  // fresh install has -1). The values are set before the reload so that the title comes up with
  // them. The same tap is made before and after a video has loaded; the first must pass without an
  // error answer, since the loop below accepts none.
  const std::string script =
      "user set PowerLevel 3\nuser set PowerPrice 167\nuser set Coins 50\nuser set FreeUpMainButtonIndex 0\n"
      "reload\nfind UI/Title/Shop/ButtonPower/AdText\nclick ButtonPower\ncalls\n"
      "native FinishLoadRewardVideo\nclick ButtonPower\ncalls\nstate\n"
      "native FinishedPlayingMovieAd true\nframes 1\nstate\nfind UI/Title/Shop/ButtonPower/PriceText\nlog\n";
  const ScriptRun run = RunScript(dir.Path(), script, {"--native-mode", "manual"});
  ASSERT_EQ(run.exitStatus, 0) << run.log;
  for (const json& answer : run.answers) ASSERT_FALSE(answer.contains("error")) << answer << run.log;
  const std::vector<json> found = AnswersWith(run, "components");
  ASSERT_EQ(found.size(), 2u) << run.log;
  EXPECT_TRUE(found[0]["active"].get<bool>()) << "the caption stands in for the price";
  EXPECT_EQ(found[1]["components"].dump().find("206") != std::string::npos, true) << found[1];
  const std::vector<json> calls = AnswersWith(run, "calls");
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].dump().find("showRewardVideo"), std::string::npos) << "no video before one has loaded";
  EXPECT_NE(calls[1].dump().find("showRewardVideo"), std::string::npos) << calls[1];
  // The first state is taken between the tap and the video's outcome, while the viewing flag is
  // still up; the second comes one frame after the outcome.
  const std::vector<json> states = AnswersWith(run, "user");
  ASSERT_EQ(states.size(), 2u) << run.log;
  EXPECT_TRUE(states[0]["run"]["IsTitleViewingAds"].get<bool>());
  EXPECT_EQ(states[1]["user"]["PowerLevel"], 4);
  EXPECT_EQ(states[1]["user"]["PowerPrice"], 206);
  // The free step still moves the price on from 167 to 206 along with the level, but the 50 coins
  // stay untouched.
  EXPECT_EQ(states[1]["user"]["Coins"], 50);
  EXPECT_FALSE(states[1]["run"]["IsTitleViewingAds"].get<bool>());
  const std::vector<json> logs = AnswersWith(run, "log");
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_NE(logs[0].dump().find("# Video Ad finished - MainButtonPowerUp - isComplete : True"), std::string::npos)
      << logs[0];
}

}  // namespace
}  // namespace slugger
