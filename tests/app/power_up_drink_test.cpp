// The drink offer as a player meets it, through the real program and its script driver with the native
// side answering only when told: four games through the results and the advert pass without an offer,
// the fifth opens it at the end of the versus intro, a watched video raises the game's power by half
// (half a level's power, 0.2, at power level 1) and the pitcher starts only once the offer has closed;
// declining starts the game without the drink. A fresh player gets there too, through the level-ups,
// the bonus bar and the new pitcher that come between the first games.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/slugger_process.h"

namespace slugger {
namespace {

using app_testing::AnswersWith;
using app_testing::NO_POP_UPS;
using app_testing::RunScript;
using app_testing::ScriptRun;
using app_testing::TempDir;
using nlohmann::json;

const std::string OFFER = "UI/PowerUp/Panel/";

// One game from the title, played by the bot through its results (plain claim) and the advert's close;
// `find` looks at the drink offer 3.5 s in, once the versus intro has ended.
std::string GameWithoutOffer() {
  return "play\nautoplay on 0\nwait 3.5\nfind UI/PowerUp\nwait 66.5\nclick UI/Results/Panel/ButtonGetCoin\n"
         "wait 3\nnative FinishInterstial\nwait 0.5\n";
}

TEST(PowerUpDrink, TheFifthGameOffersTheDrinkAndAWatchedVideoRaisesItsPowerByHalf) {
  TempDir dir;
  std::string script = NO_POP_UPS;
  for (int game = 1; game <= 4; ++game) script += GameWithoutOffer();
  script += "play\nwait 3.5\nstate\nfind " + OFFER +
            "ButtonUse\nwait 10\nstate\n"  // the offer waits for the player
            "native FinishLoadRewardVideo\nclick " +
            OFFER +
            "ButtonUse\nnative FinishedPlayingMovieAd true\n"
            "wait 0.3\nstate\nwait 2.2\nstate\n";
  const ScriptRun run = RunScript(dir.Path(), script, {"--seed", "7", "--native-mode", "manual"});
  ASSERT_EQ(run.exitStatus, 0) << run.log;
  for (const json& answer : run.answers) ASSERT_FALSE(answer.contains("error")) << answer << run.log;

  const std::vector<json> finds = AnswersWith(run, "path");
  ASSERT_EQ(finds.size(), 5u) << run.log;
  for (int game = 0; game < 4; ++game) EXPECT_EQ(finds[game]["active"], false) << "no offer in game " << game + 1;
  EXPECT_EQ(finds[4]["active"], true) << "the fifth game offers the drink";

  const std::vector<json> states = AnswersWith(run, "game");
  ASSERT_EQ(states.size(), 4u);
  EXPECT_EQ(states[0]["user"]["PlayCount"], 4) << "four games reached their results";
  EXPECT_EQ(states[0]["run"]["Power"], 0.0);
  EXPECT_EQ(states[1]["batter"]["playerState"], "Waiting");
  EXPECT_EQ(states[1]["run"]["ActiveBall"], 5) << "no pitch while the offer is open";
  EXPECT_NEAR(states[2]["run"]["Power"].get<double>(), 0.2, 1e-6);
  EXPECT_EQ(states[2]["run"]["PowerScale"], 1.5);
  EXPECT_EQ(states[2]["run"]["ActiveBall"], 5);
  EXPECT_EQ(states[3]["batter"]["playerState"], "Prepare");
  EXPECT_EQ(states[3]["run"]["ActiveBall"], 4) << "the first pitch follows the offer's close";
  EXPECT_NE(run.log.find("# Video Ad finished - PowerUpButtonUse - isComplete : True"), std::string::npos);
}

TEST(PowerUpDrink, DecliningStartsTheGameWithoutTheDrink) {
  TempDir dir;
  // Four games played: the batter and the pitcher read the count as the scene loads.
  const std::string script = "user set PlayCount 4\n" + NO_POP_UPS + "play\nwait 4\nclick " + OFFER +
                             "ButtonLater\nwait 0.3\nstate\nwait 2.2\nstate\n";
  const ScriptRun run = RunScript(dir.Path(), script, {"--seed", "7", "--native-mode", "manual"});
  ASSERT_EQ(run.exitStatus, 0) << run.log;
  for (const json& answer : run.answers) ASSERT_FALSE(answer.contains("error")) << answer << run.log;
  const std::vector<json> states = AnswersWith(run, "game");
  ASSERT_EQ(states.size(), 2u);
  EXPECT_EQ(states[0]["run"]["Power"], 0.0);
  EXPECT_EQ(states[0]["run"]["PowerScale"], 1.0);
  EXPECT_EQ(states[0]["batter"]["playerState"], "Prepare");
  EXPECT_EQ(states[1]["run"]["ActiveBall"], 4) << "the first pitch follows the offer's close";
}

// A fresh player's first games level up after every one of them, so the level-up, stadium and bonus
// views come between the last ball and the results, and a new pitcher is announced on the way. The
// player answers whatever is shown (Later, Next, No Thanks, the plain coins) until the title is back;
// a tap on a button that is not shown is answered with an error and changes nothing.
std::string FreshGameThroughWhateverShows() {
  std::string script = "play\nautoplay on 0\nwait 45\n";
  for (int step = 0; step < 12; ++step) {
    script += "wait 1\nclick ButtonLater\nclick ButtonNext\nclick ButtonNoThanks\nclick ButtonGetCoin\n";
  }
  return script + "wait 3\nstate\n";
}

TEST(PowerUpDrink, AFreshPlayersFifthGameThroughTheTitleResultsAndAdvertsOffersTheDrink) {
  TempDir dir;
  std::string script = "wait 0.5\n" + app_testing::ACCEPT_CONSENT;
  for (int game = 1; game <= 4; ++game) script += FreshGameThroughWhateverShows();
  script +=
      "native-mode manual\nplay\nwait 1\nfind UI/NewEnemy\nwait 9\nfind UI/PowerUp\nnative "
      "FinishLoadRewardVideo\nclick " +
      OFFER + "ButtonUse\nnative FinishedPlayingMovieAd true\nwait 0.3\nstate\n";
  const ScriptRun run = RunScript(dir.Path(), script, {"--seed", "7", "--native-mode", "auto"});

  const std::vector<json> states = AnswersWith(run, "game");
  ASSERT_EQ(states.size(), 5u) << run.log;
  for (int game = 0; game < 4; ++game) {
    SCOPED_TRACE(game + 1);
    EXPECT_EQ(states[game]["user"]["PlayCount"], game + 1) << "each game reached its results";
    EXPECT_EQ(states[game]["game"]["State"], "Waiting") << "the advert closed and the title is back";
  }
  EXPECT_EQ(states[3]["user"]["CurrentLevel"], 4) << "level 4 brings the second pitcher";
  const std::vector<json> finds = AnswersWith(run, "path");
  ASSERT_EQ(finds.size(), 2u);
  EXPECT_EQ(finds[0]["active"], true) << "the new pitcher is announced before its first game";
  EXPECT_EQ(finds[1]["active"], true) << "the fifth game offers the drink after the announcement and the intro";
  // Power from the upgrade level (never bought: 0) takes half a level's power with the drink.
  EXPECT_EQ(states[4]["run"]["PowerScale"], 1.5);
  EXPECT_NEAR(states[4]["run"]["Power"].get<double>(), 0.2, 1e-6);
  // Only taps on buttons that were not shown at that moment were refused.
  for (const json& answer : run.answers) {
    if (!answer.contains("error")) continue;
    const std::string error = answer["error"];
    EXPECT_TRUE(error.find("ButtonLater") != std::string::npos || error.find("ButtonNext") != std::string::npos ||
                error.find("ButtonNoThanks") != std::string::npos || error.find("ButtonGetCoin") != std::string::npos)
        << error;
  }
}

}  // namespace
}  // namespace slugger
