// The leaderboard, share, rating and more-games buttons where a player meets them, through the real
// program: tapped where they are drawn on the title and in the settings panel (a tap goes to whatever lies
// on top there), each reaches its native service and the desktop's native side does that job; and the
// more-games button wears its "new" badge until pressed, and again ten days later.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/slugger_process.h"

namespace slugger {
namespace {

using app_testing::AnswersWith;
using app_testing::RunScript;
using app_testing::ScriptRun;
using app_testing::TapAt;
using app_testing::TempDir;
using nlohmann::json;

std::vector<std::string> Methods(const json& calls) {
  std::vector<std::string> methods;
  for (const json& call : calls["calls"]) methods.push_back(call["method"]);
  return methods;
}

TEST(TitleLinks, EachButtonReachesItsNativeServiceAndTheDesktopDoesItsJob) {
  struct Case {
    const char* where;
    bool inSettings;
    float x, y;
    std::vector<std::string> calls;  // the native calls the tap makes
    const char* done;                // what the desktop's native side logs for it
  };
  const std::vector<Case> cases = {
      {"title ranking", false, 255, 110, {"showLeaderBoard", "showOptionalAdRank"}, "this device's best distances"},
      {"title share", false, 255, 10, {"launchTwitterWithImage"}, "share: the text is on the clipboard"},
      {"title more games", false, 255, -90, {"showCommonWebUSA"}, "opening the web page https://"},
      {"settings ranking", true, -180, -320, {"showLeaderBoard", "showOptionalAdRank"}, "this device's best distances"},
      {"settings share", true, -60, -320, {"launchTwitterWithImage"}, "share: the text is on the clipboard"},
      {"settings rate", true, 60, -320, {"ShowAppStoreInApp"}, "opening the store page https://"},
      {"settings more games", true, 180, -320, {"showCommonWebUSA"}, "opening the web page https://"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    TempDir dir;
    std::string script = app_testing::ACCEPT_CONSENT;
    if (c.inSettings) script += "click UI/Setting/ButtonSetting\nwait 0.5\n";
    // The share goes out a second after the tap.
    script += "calls\nlog\n" + TapAt(c.x, c.y) + "wait 1.2\ncalls\nlog\n";
    const ScriptRun run = RunScript(dir.Path(), script);
    ASSERT_EQ(run.exitStatus, 0) << run.log;
    const std::vector<json> calls = AnswersWith(run, "calls");
    ASSERT_EQ(calls.size(), 2u) << run.log;
    EXPECT_EQ(Methods(calls[1]), c.calls);
    const std::vector<json> logs = AnswersWith(run, "log");
    ASSERT_EQ(logs.size(), 2u);
    EXPECT_NE(logs[1].dump().find(c.done), std::string::npos) << logs[1].dump();
    if (c.calls.front() == "launchTwitterWithImage") {
      EXPECT_EQ(calls[1]["calls"][0]["args"][0].get<std::string>().rfind("Score: 0\n", 0), 0u)
          << "the title's share tells the best distance";
      EXPECT_TRUE(std::filesystem::exists(dir.Path() / "shares")) << "the card is kept";
    }
  }
}

TEST(TitleLinks, TheMoreGamesBadgeShowsUntilPressedAndAgainTenDaysLater) {
  TempDir dir;
  const std::string badge = "find UI/Title/ButtonHouseAd/NewBadge\n";
  const std::string script = app_testing::ACCEPT_CONSENT + badge + TapAt(255, -90) + "wait 0.1\n" + badge + "reload\n" +
                             badge + "clock advance 14340\nreload\n" + badge + "clock advance 61\nreload\n" + badge;
  const ScriptRun run = RunScript(dir.Path(), script);
  ASSERT_EQ(run.exitStatus, 0) << run.log;
  std::vector<bool> shown;
  for (const json& answer : run.answers) {
    if (answer.value("path", "") == "UI/Title/ButtonHouseAd/NewBadge") shown.push_back(answer["active"]);
  }
  // A fresh player, just pressed, the next title, 9 days 23 hours on, just past 10 days on.
  EXPECT_EQ(shown, (std::vector<bool>{true, false, false, false, true}));
}

}  // namespace
}  // namespace slugger
