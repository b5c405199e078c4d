// Coins for the time away as a player lives them, through the real program and its script driver: the
// game goes to the background (saving the moment), the device clock moves, the game comes back to the
// title, and the pop-up offers whole minutes (from 15, at most 180) times the offline level plus one,
// plainly or tripled by a watched video with the native side answering only when told.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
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

const std::string POP_UP = "UI/Offline/Cointainer";
const std::string PANEL = POP_UP + "/Panel/";

// Away for `minutes` at the given offline level, back on the title with the pop-up's tween done; then
// whether the pop-up shows and its headline.
std::string AwayAndLook(int level, const std::string& minutes) {
  return "user set OfflineLevel " + std::to_string(level) + "\nwait 0.2\npause\nclock advance " + minutes +
         "\nresume\nwait 0.5\nfind " + POP_UP + "\nfind " + PANEL + "ListLabelNormal0\n";
}

const std::vector<std::string> MANUAL = {"--seed", "7", "--native-mode", "manual"};

void ExpectNoErrors(const ScriptRun& run) {
  ASSERT_EQ(run.exitStatus, 0) << run.log;
  for (const json& answer : run.answers) ASSERT_FALSE(answer.contains("error")) << answer << run.log;
}

// The `find` answers about one object, in order.
std::vector<json> Found(const ScriptRun& run, const std::string& path) {
  std::vector<json> found;
  for (const json& answer : AnswersWith(run, "path")) {
    if (answer["path"] == path) found.push_back(answer);
  }
  return found;
}

bool Shown(const ScriptRun& run, const std::string& path, size_t look) {
  const std::vector<json> found = Found(run, path);
  return look < found.size() && found[look]["active"] == true;
}

bool PopUpShown(const ScriptRun& run, size_t look = 0) { return Shown(run, POP_UP, look); }

// The headline's text at each look.
std::vector<std::string> Headlines(const ScriptRun& run) {
  std::vector<std::string> texts;
  for (const json& answer : Found(run, PANEL + "ListLabelNormal0"))
    texts.push_back(answer["components"]["Label"]["text"].get<std::string>());
  return texts;
}

int CoinsOf(const ScriptRun& run, size_t state) {
  return AnswersWith(run, "user").at(state)["user"]["Coins"].get<int>();
}

TEST(OfflineEarnings, FromFifteenWholeMinutesThePlainClaimPaysPerLevel) {
  struct Case {
    const char* minutes;
    int level;
    int coins;  // 0: no pop-up
  };
  const Case cases[] = {{"14.9", 1, 0}, {"15", 1, 30}, {"15.9833", 1, 30}, {"200", 3, 720}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.minutes);
    TempDir dir;
    const std::string claim = c.coins > 0 ? "click " + PANEL + "BtnNormalGet\nwait 3\n" : "";
    const ScriptRun run =
        RunScript(dir.Path(), AwayAndLook(c.level, c.minutes) + claim + "state\nfind " + POP_UP + "\n", MANUAL);
    ExpectNoErrors(run);
    ASSERT_EQ(PopUpShown(run), c.coins > 0) << run.log;
    EXPECT_EQ(CoinsOf(run, 0), c.coins);
    EXPECT_FALSE(PopUpShown(run, 1)) << "closed once the coins have flown";
    if (c.coins > 0) {
      EXPECT_EQ(Headlines(run).at(0), "+" + std::to_string(c.coins));
      EXPECT_NE(run.log.find("Offline reward -- Rewarded "), std::string::npos);
    } else {
      EXPECT_NE(run.log.find("Offline reward -- Not Rewarded 14.9"), std::string::npos) << run.log;
    }
  }
}

TEST(OfflineEarnings, AWatchedVideoTriplesAndAFailedOneLeavesBothButtons) {
  TempDir dir;
  const std::string script = AwayAndLook(3, "200") + "native FinishLoadRewardVideo\nclick " + PANEL +
                             "BtnMultipleGet\nnative FinishedPlayingMovieAd false\nfind " + PANEL +
                             "BtnNormalGet\nfind " + PANEL + "BtnMultipleGet/ListLabelNormal2\n" +
                             "native FinishLoadRewardVideo\nclick " + PANEL +
                             "BtnMultipleGet\nnative FinishedPlayingMovieAd true\nwait 3\nstate\nfind " + POP_UP + "\n";
  const ScriptRun run = RunScript(dir.Path(), script, MANUAL);
  ExpectNoErrors(run);
  ASSERT_TRUE(PopUpShown(run, 0));
  EXPECT_TRUE(Shown(run, PANEL + "BtnNormalGet", 0)) << "the plain button stays after a failed video";
  EXPECT_TRUE(Shown(run, PANEL + "BtnMultipleGet/ListLabelNormal2", 0)) << "and so does the video button";
  EXPECT_EQ(CoinsOf(run, 0), 2160);
  EXPECT_FALSE(PopUpShown(run, 1));
  EXPECT_NE(run.log.find("# Video Ad finished - OfflineRewardButtonCoinx3 - isComplete : False"), std::string::npos);
}

TEST(OfflineEarnings, AVideoAnswerAfterThePlainClaimPaysNothingToTheNextOffer) {
  TempDir dir;
  // A video asked for, the plain claim while it is out, then the next stay's offer with its video live.
  const std::string script = AwayAndLook(1, "15") + "native FinishLoadRewardVideo\nclick " + PANEL +
                             "BtnMultipleGet\nclick " + PANEL + "BtnNormalGet\nwait 3\nstate\n" + AwayAndLook(1, "15") +
                             "native FinishLoadRewardVideo\n" +
                             "native FinishedPlayingMovieAd true\nwait 3\nstate\nfind " + POP_UP + "\n";
  const ScriptRun run = RunScript(dir.Path(), script, MANUAL);
  ExpectNoErrors(run);
  EXPECT_EQ(CoinsOf(run, 0), 30);
  EXPECT_TRUE(PopUpShown(run, 1)) << "the next stay offers again";
  EXPECT_EQ(CoinsOf(run, 1), 30) << "the old answer pays nothing to the new offer";
  EXPECT_TRUE(PopUpShown(run, 2)) << "and the new offer still stands";
}

TEST(OfflineEarnings, AFirstStartNeverPaysAndAClockSetBackPaysNothing) {
  TempDir dir;
  const std::string script = "user set Coins 50\nclock advance 600\nreload\nwait 0.5\nfind " + POP_UP +
                             "\npause\nclock advance -90\nresume\nwait 0.5\nfind " + POP_UP + "\nstate\n";
  const ScriptRun run = RunScript(dir.Path(), script, MANUAL);
  ExpectNoErrors(run);
  EXPECT_FALSE(PopUpShown(run, 0)) << "nothing saved reads as now";
  EXPECT_FALSE(PopUpShown(run, 1));
  EXPECT_EQ(CoinsOf(run, 0), 50);
  // The saved moment keeps whole seconds, so the 90 minutes back read as a little under 90.
  const std::string line = "Offline reward -- Not Rewarded -";
  const size_t at = run.log.find(line);
  ASSERT_NE(at, std::string::npos) << run.log;
  EXPECT_NEAR(std::stod(run.log.substr(at + line.size(), 8)), 90.0, 0.1) << run.log;
}

TEST(OfflineEarnings, BackgroundAndReturnWithTheOfferOpenGrowsItUpToTheCap) {
  TempDir dir;
  const std::string again = "pause\nclock advance 30\nresume\nwait 0.2\nfind " + PANEL + "ListLabelNormal0\n";
  const std::string cap = "pause\nclock advance 500\nresume\nwait 0.2\nfind " + PANEL + "ListLabelNormal0\n";
  const ScriptRun run = RunScript(dir.Path(), AwayAndLook(1, "20") + again + cap, MANUAL);
  ExpectNoErrors(run);
  EXPECT_EQ(Headlines(run), (std::vector<std::string>{"+40", "+100", "+360"}));
  EXPECT_NE(run.log.find("Offline reward -- OnApplicationPause. not saved. "), std::string::npos);
}

// The saved moment is written and read in one fixed form: a device in another zone, with another locale
// and language, still pays what it was away for.
TEST(OfflineEarnings, AnotherZoneAndLocaleReadBackTheSavedMoment) {
  struct Env {
    const char* name;
    std::optional<std::string> previous;
  };
  Env env[] = {{"TZ", {}}, {"LC_ALL", {}}, {"LANG", {}}};
  for (Env& e : env) {
    if (const char* value = std::getenv(e.name)) e.previous = value;
  }
  setenv("TZ", "IST-5:30", 1);
  setenv("LC_ALL", "de_DE.UTF-8", 1);
  setenv("LANG", "zh_CN.UTF-8", 1);
  TempDir dir;
  const ScriptRun run = RunScript(dir.Path(), AwayAndLook(1, "15") + "pref get Key_next_date_reward\n", MANUAL);
  for (Env& e : env) {
    if (e.previous) {
      setenv(e.name, e.previous->c_str(), 1);
    } else {
      unsetenv(e.name);
    }
  }
  ExpectNoErrors(run);
  EXPECT_TRUE(PopUpShown(run)) << run.log;
  EXPECT_EQ(Headlines(run), std::vector<std::string>{"+30"});
}

}  // namespace
}  // namespace slugger
