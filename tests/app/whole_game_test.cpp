// Whole games, headless, through the real program and its script driver: the bot swings at every pitch,
// five balls are judged, the game ends and saves; raised power sends centred hits over the wall into the
// city; and the same seed and script give the same distances on every run.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "app/slugger_process.h"

namespace slugger {
namespace {

using app_testing::RunScript;
using app_testing::ScriptRun;
using app_testing::TempDir;
using nlohmann::json;

// A game from Play to its end with the bot swinging at `timing`, then the state and the log.
std::string GameScript(const std::string& setUp, const std::string& timing) {
  return app_testing::ACCEPT_CONSENT + setUp + "play\nautoplay on " + timing + "\nwait 70\nstate\nlog\n";
}

// The first state answered.
const json& StateOf(const ScriptRun& run) {
  for (const json& answer : run.answers) {
    if (answer.contains("game")) return answer;
  }
  static const json none;
  return none;
}

TEST(WholeGame, TheBotPlaysFivePitchesToTheEndAndTheGameSaves) {
  TempDir dir;
  const ScriptRun run = RunScript(dir.Path(), GameScript("", "0") + "find UI/LevelUp\n", {"--seed", "7"});
  ASSERT_EQ(run.exitStatus, 0) << run.log;
  EXPECT_EQ(run.log.find("[error]"), std::string::npos) << "a start and a whole game log no error:\n" << run.log;
  const json& state = StateOf(run);
  ASSERT_TRUE(state.is_object()) << run.log;
  EXPECT_EQ(state["game"]["State"], "Ending");
  ASSERT_EQ(state["game"]["ScoreList"].size(), 5u);
  EXPECT_EQ(state["run"]["ActiveBall"], 0);
  int scored = 0;
  int total = 0;
  for (const json& metres : state["game"]["ScoreList"]) {
    scored += metres.get<int>() > 0 ? 1 : 0;
    total += metres.get<int>();
  }
  EXPECT_GE(scored, 3) << "centred swings meet most pitches: " << state["game"]["ScoreList"];
  EXPECT_EQ(state["game"]["CountHit"], scored);
  EXPECT_LE(state["flags"].size(), static_cast<size_t>(scored)) << "a flag for each scoring ball that came down";
  EXPECT_GE(state["flags"].size(), 1u);
  EXPECT_GT(state["user"]["HighScore"].get<int>(), 0);
  // The game's metres went to the level: either still gathering, or spent on the level-up.
  EXPECT_TRUE(state["user"]["ScoreTotal"].get<int>() > 0 || state["user"]["CurrentLevel"].get<int>() > 1)
      << state["user"];
  EXPECT_LE(state["user"]["ScoreTotal"].get<int>(), total);
  const json* overlay = nullptr;
  for (const json& answer : run.answers) {
    if (answer.value("path", "") == "UI/LevelUp") overlay = &answer;
  }
  ASSERT_NE(overlay, nullptr) << run.log;
  EXPECT_TRUE((*overlay)["active"].get<bool>()) << "the level-up decision ran and opened the end-of-game pop-ups";
}

TEST(WholeGame, RaisedPowerSendsCentredHitsIntoTheCityAndTheCrowdCheers) {
  TempDir dir;
  // The state every half second through the game, then at its end.
  std::string script = app_testing::ACCEPT_CONSENT + "pref set int KEY_POWER_LEVEL 30\nplay\nautoplay on 0\n";
  for (int i = 0; i < 110; ++i) script += "wait 0.5\nstate\n";
  script += "wait 10\nstate\n";
  const ScriptRun run = RunScript(dir.Path(), script, {"--seed", "3"});
  ASSERT_EQ(run.exitStatus, 0) << run.log;
  int mostCheering = 0;
  bool overTheCity = false;
  for (const json& answer : run.answers) {
    if (!answer.contains("crowd")) continue;
    mostCheering = std::max(mostCheering, answer["crowd"]["cheering"].get<int>());
    if (answer["ball"].is_object() && answer["ball"]["state"] == "Hit") {
      overTheCity = overTheCity || answer["ball"]["position"][2].get<float>() > 126.61f;
    }
  }
  EXPECT_GT(mostCheering, 0) << "the stands cheer a home run";
  EXPECT_TRUE(overTheCity) << "a ball flew on over the city";
  const json& state = run.answers.back();
  ASSERT_TRUE(state.contains("game")) << run.log;
  EXPECT_EQ(state["game"]["State"], "Ending");
  int city = 0;
  for (const json& flag : state["flags"]) city += flag["position"][2].get<float>() > 126.61f ? 1 : 0;
  EXPECT_GE(city, 1) << state["flags"];
  // The last ball came down in the city: a home run, whether it landed there or met the ground beyond
  // the wall.
  EXPECT_EQ(state["game"]["ResultType"], "HomeRun");
}

TEST(WholeGame, TheSameSeedAndScriptGiveTheSameDistances) {
  const std::string script = GameScript("pref set int KEY_POWER_LEVEL 8\n", "-0.02");
  std::string hashes[2];
  for (std::string& hash : hashes) {
    TempDir dir;
    const ScriptRun run = RunScript(dir.Path(), script, {"--seed", "11"});
    ASSERT_EQ(run.exitStatus, 0) << run.log;
    const json& state = StateOf(run);
    ASSERT_TRUE(state.is_object());
    hash = std::to_string(std::hash<std::string>{}(state["game"]["ScoreList"].dump() + state["flags"].dump()));
  }
  EXPECT_EQ(hashes[0], hashes[1]);
}

}  // namespace
}  // namespace slugger
