// The end of a game as a player lives it, through the real program and its script driver with the native
// side answering only when told: the results list the game's distances, the plain claim pays the sum of
// ScoreList, the video claim pays three times for a watched video and the plain amount otherwise, the
// optional advert carries the new play count, and only its close reloads the scene. A fresh player whose
// special characters are all claimed and whose level target is out of reach goes straight to the results.
#include <gtest/gtest.h>

#include <numeric>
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

const std::string PANEL = "UI/Results/Panel/";
const std::string COUNTER = "UI/CoinCounter/CoinGroup/CoinText";

// A game played by the bot (or not at all) to its results, with the buttons shown.
std::string ToResults(bool swing) {
  return app_testing::NO_POP_UPS + "play\n" + (swing ? "autoplay on 0\n" : "") + "wait 70\n";
}

int SumOf(const json& state) {
  int sum = 0;
  for (const json& metres : state["game"]["ScoreList"]) sum += metres.get<int>();
  return sum;
}

std::vector<std::string> Methods(const json& calls) {
  std::vector<std::string> methods;
  for (const json& call : calls["calls"]) methods.push_back(call["method"].get<std::string>() + call["args"].dump());
  return methods;
}

bool Has(const std::vector<std::string>& list, const std::string& item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

TEST(ResultsScreen, ThePlainClaimPaysTheDistancesAtTheTapThenTheAdvertsCloseReloadsTheScene) {
  TempDir dir;
  const std::string script = ToResults(true) + "state\nfind " + PANEL + "RowTotal/ValueText\ncalls\nclick " + PANEL +
                             "ButtonGetCoin\nwait 0.6\nstate\nfind " + COUNTER + "\nwait 0.4\nstate\nfind " + COUNTER +
                             "\nwait 1.2\ncalls\nstate\n"
                             "native FinishInterstial\nwait 0.2\nstate\n";
  const ScriptRun run = RunScript(dir.Path(), script, {"--seed", "7", "--native-mode", "manual"});
  ASSERT_EQ(run.exitStatus, 0) << run.log;
  for (const json& answer : run.answers) ASSERT_FALSE(answer.contains("error")) << answer << run.log;
  const std::vector<json> states = AnswersWith(run, "game");
  ASSERT_EQ(states.size(), 5u) << run.log;
  const int sum = SumOf(states[0]);
  ASSERT_GT(sum, 0) << "the bot's centred swings score";
  EXPECT_EQ(states[0]["game"]["State"], "Ending");
  EXPECT_EQ(states[0]["user"]["PlayCount"], 1);
  EXPECT_EQ(AnswersWith(run, "components")[0].dump().find(std::to_string(sum) + "M") != std::string::npos, true)
      << AnswersWith(run, "components")[0];
  EXPECT_EQ(states[1]["user"]["Coins"], sum) << "stored at the tap";
  const std::vector<json> counter = AnswersWith(run, "components");
  ASSERT_EQ(counter.size(), 3u);
  EXPECT_EQ(counter[1]["components"]["Label"]["text"], "0") << "no coin has landed 0.6 s after the tap";
  EXPECT_NE(counter[2]["components"]["Label"]["text"], "0") << "the first coin has landed by 1.0 s";
  const std::vector<json> calls = AnswersWith(run, "calls");
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_FALSE(Has(Methods(calls[0]), "showOptionalAd[1]"));
  EXPECT_TRUE(Has(Methods(calls[1]), "showOptionalAd[1]")) << calls[1];
  EXPECT_EQ(states[3]["game"]["State"], "Ending") << "nothing moves on before the advert closes";
  EXPECT_EQ(states[4]["game"]["State"], "Waiting");
  EXPECT_EQ(states[4]["user"]["Coins"], sum);
}

TEST(ResultsScreen, TheVideoClaimIsLiveOnceAVideoLoadedAndPaysByTheVideosOutcome) {
  for (const std::string outcome : {"true", "false"}) {
    SCOPED_TRACE(outcome);
    TempDir dir;
    const std::string script = ToResults(true) + "state\nclick " + PANEL + "ButtonGetCoinX3\n" +
                               "native FinishLoadRewardVideo\nclick " + PANEL + "ButtonGetCoinX3\ncalls\n" +
                               "native FinishedPlayingMovieAd " + outcome + "\nnative FinishedPlayingMovieAd " +
                               outcome + "\nwait 2.5\nstate\ncalls\n";
    // The refused tap makes the run end with a failure status; it is the only error.
    const ScriptRun run = RunScript(dir.Path(), script, {"--seed", "7", "--native-mode", "manual"});
    std::vector<json> errors = AnswersWith(run, "error");
    ASSERT_EQ(errors.size(), 1u) << run.log;
    EXPECT_EQ(errors[0]["line"], 8) << "only the tap before any video loaded is refused";
    const std::vector<json> states = AnswersWith(run, "game");
    ASSERT_EQ(states.size(), 2u);
    const int sum = SumOf(states[0]);
    ASSERT_GT(sum, 0);
    EXPECT_EQ(states[1]["user"]["Coins"], outcome == "true" ? 3 * sum : sum) << "a repeated outcome pays nothing more";
    const std::vector<json> calls = AnswersWith(run, "calls");
    EXPECT_TRUE(Has(Methods(calls[0]), "showRewardVideo[]")) << calls[0];
    EXPECT_TRUE(Has(Methods(calls[1]), "showOptionalAd[1]")) << calls[1];
  }
}

TEST(ResultsScreen, AGameWithoutDistanceOffersOnlyThePlainButtonPaysNothingAndWaitsForTheAdvert) {
  TempDir dir;
  const std::string script = ToResults(false) + "state\nfind " + PANEL + "ButtonGetCoinX3\nclick " + PANEL +
                             "ButtonGetCoin\ncalls\nwait 3\nstate\nnative FinishInterstial\nwait 0.2\nstate\n";
  const ScriptRun run = RunScript(dir.Path(), script, {"--seed", "7", "--native-mode", "manual"});
  ASSERT_EQ(run.exitStatus, 0) << run.log;
  for (const json& answer : run.answers) ASSERT_FALSE(answer.contains("error")) << answer << run.log;
  const std::vector<json> states = AnswersWith(run, "game");
  ASSERT_EQ(states.size(), 3u);
  EXPECT_EQ(SumOf(states[0]), 0);
  EXPECT_EQ(AnswersWith(run, "active")[0]["active"], false) << "no video offer for nothing";
  EXPECT_TRUE(Has(Methods(AnswersWith(run, "calls")[0]), "showOptionalAd[1]")) << "the advert is asked for at once";
  EXPECT_EQ(states[1]["user"]["Coins"], 0);
  EXPECT_EQ(states[1]["game"]["State"], "Ending");
  EXPECT_EQ(states[2]["game"]["State"], "Waiting");
}

TEST(ResultsScreen, AVideoAnswerAfterThePlainClaimPaysNothingInTheNextGame) {
  TempDir dir;
  // The first game: a video asked for, then the plain claim while it is still out; the advert closes.
  const std::string first = ToResults(true) + "native FinishLoadRewardVideo\nclick " + PANEL +
                            "ButtonGetCoinX3\nclick " + PANEL + "ButtonGetCoin\nwait 2.5\nstate\n" +
                            "native FinishInterstial\nwait 0.5\n";
  // The second game: its video offer is live when the first game's answer finally comes.
  const std::string second =
      "play\nautoplay on 0\nwait 70\nnative FinishLoadRewardVideo\nstate\n"
      "native FinishedPlayingMovieAd true\nwait 2.5\nstate\nfind " +
      PANEL + "ButtonGetCoinX3\nlog\n";
  const ScriptRun run = RunScript(dir.Path(), first + second, {"--seed", "7", "--native-mode", "manual"});
  ASSERT_EQ(run.exitStatus, 0) << run.log;
  for (const json& answer : run.answers) ASSERT_FALSE(answer.contains("error")) << answer << run.log;
  const std::vector<json> states = AnswersWith(run, "game");
  ASSERT_EQ(states.size(), 3u);
  const int firstGame = SumOf(states[0]);
  ASSERT_GT(firstGame, 0);
  EXPECT_EQ(states[0]["user"]["Coins"], firstGame);
  EXPECT_EQ(states[1]["game"]["State"], "Ending") << "the second game is on its results";
  EXPECT_EQ(states[2]["user"]["Coins"], firstGame) << "no tap in the second game, no coins";
  EXPECT_EQ(AnswersWith(run, "active")[0]["active"], true) << "the second game's offer still stands";
  EXPECT_NE(AnswersWith(run, "log")[0].dump().find("has closed; it pays nothing"), std::string::npos);
}

}  // namespace
}  // namespace slugger
