// Coins the player has claimed are theirs from the tap on, whatever ends the program while they are still
// flying into the counter: a quit, or a trip to the background after which the system kills the process.
// Each case runs the real program twice on one data folder: claim and end, then start again and look.
#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/slugger_process.h"

namespace slugger {
namespace {

using app_testing::AnswersWith;
using app_testing::RunScript;
using app_testing::ScriptRun;
using app_testing::SluggerProcess;
using app_testing::TempDir;
using nlohmann::json;

const std::vector<std::string> MANUAL = {"--seed", "7", "--native-mode", "manual"};
const std::string SAVED_MOMENT = "Key_next_date_reward";

// What the first run did before it ended, as its answers tell.
struct Claimed {
  int coins = -1;     // the balance the claim should leave
  json momentBefore;  // the offline moment saved before the claim (absent on a first start)
  json momentAtEnd;   // the moment saved by the pause (only when the run was killed after one)
};

int SumOf(const json& state) {
  int sum = 0;
  for (const json& metres : state["game"]["ScoreList"]) sum += metres.get<int>();
  return sum;
}

// A game played by the bot to its results, then the plain claim and 0.3 s of the fly-in: no coin has
// landed yet.
std::string ResultsClaim() {
  return app_testing::NO_POP_UPS + "play\nautoplay on 0\nwait 70\nstate\npref get " + SAVED_MOMENT +
         "\nclick UI/Results/Panel/ButtonGetCoin\nwait 0.3\n";
}

// 200 minutes away at offline level 1 (360 coins), the plain claim, then 0.3 s of the fly-in.
std::string OfflineClaim() {
  return "wait 0.2\npause\nclock advance 200\nresume\nwait 0.5\nstate\npref get " + SAVED_MOMENT +
         "\nclick UI/Offline/Cointainer/Panel/BtnNormalGet\nwait 0.3\n";
}

// The answers of a first run up to its end: its state before the claim, and the saved moment before it.
Claimed ReadClaim(const std::vector<json>& answers, bool offline) {
  Claimed claimed;
  for (const json& answer : answers) {
    EXPECT_FALSE(answer.contains("error")) << answer;
    if (answer.contains("user") && claimed.coins < 0) {
      claimed.coins = offline ? 360 : SumOf(answer);
    } else if (answer.contains("key") && claimed.momentBefore.is_null()) {
      claimed.momentBefore = answer;
    } else if (answer.contains("key")) {
      claimed.momentAtEnd = answer;
    }
  }
  return claimed;
}

// Runs the claim, then ends the program: a quit, or a pause answered and then SIGKILL.
Claimed ClaimAndEnd(const TempDir& dir, const std::string& claim, bool offline, bool killed) {
  if (!killed) {
    const ScriptRun run = RunScript(dir.Path(), claim + "quit\n", MANUAL);
    EXPECT_EQ(run.exitStatus, 0) << run.log;
    return ReadClaim(run.answers, offline);
  }
  std::vector<std::string> args = {"--headless", "--data-dir", dir.Path().string(), "--script", "-"};
  args.insert(args.end(), MANUAL.begin(), MANUAL.end());
  SluggerProcess process(args, dir.Path() / "stderr-killed.txt");
  EXPECT_TRUE(process.Started());
  // The last answer comes after the pause has been delivered (and saved); then the system ends the app.
  process.Write(claim + "pause\npref get " + SAVED_MOMENT + "\n");
  std::vector<json> answers;
  for (int i = 0; i < 3; ++i) {
    const std::string line = process.ReadLine();
    if (line.empty()) break;
    answers.push_back(json::parse(line, nullptr, false));
  }
  EXPECT_EQ(answers.size(), 3u);
  ::kill(process.Pid(), SIGKILL);
  EXPECT_EQ(process.Wait(), -1) << "killed, not ended";
  return ReadClaim(answers, offline);
}

TEST(ClaimedCoins, AQuitOrAKillAfterAPauseDuringTheFlyInKeepsTheCoinsAndTheSavedMoment) {
  struct Case {
    const char* name;
    bool offline;
    bool kill;
  };
  const Case cases[] = {{"results, quit", false, false},
                        {"results, pause then kill", false, true},
                        {"offline, quit", true, false},
                        {"offline, pause then kill", true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const Claimed claimed = ClaimAndEnd(dir, c.offline ? OfflineClaim() : ResultsClaim(), c.offline, c.kill);
    ASSERT_GT(claimed.coins, 0) << "the claim paid something";

    const ScriptRun again = RunScript(dir.Path(), "state\npref get " + SAVED_MOMENT + "\n", MANUAL);
    ASSERT_EQ(again.exitStatus, 0) << again.log;
    const std::vector<json> states = AnswersWith(again, "user");
    const std::vector<json> moments = AnswersWith(again, "key");
    ASSERT_EQ(states.size(), 1u) << again.log;
    ASSERT_EQ(moments.size(), 1u) << again.log;
    EXPECT_EQ(states[0]["user"]["Coins"], claimed.coins);
    if (c.offline) {
      // The time away was paid with the coins: the next one counts from the pause or the quit after the
      // claim, so the same minutes are neither paid again nor lost.
      EXPECT_TRUE(moments[0]["value"].is_string()) << moments[0];
      EXPECT_NE(moments[0], claimed.momentBefore);
    } else {
      // A game's coins leave the time away alone: the moment kept is the one the pause or the quit wrote.
      EXPECT_TRUE(moments[0]["value"].is_string()) << moments[0];
      if (c.kill) {
        EXPECT_EQ(moments[0], claimed.momentAtEnd);
      }
    }
  }
}

}  // namespace
}  // namespace slugger
