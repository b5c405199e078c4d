// The end-of-game chain through the real program: a game that levels up from 3 to 4 shows the bonus
// character and the new stadium, each waiting for its answer, then the special character bar fills and
// reveals a character that a video claims; Later, Use and the claim decide what the next game uses, and
// the chain ends in the results.
#include <gtest/gtest.h>

#include <cmath>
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

// A game at level 3 that reaches level 4, unlocking a character and a stadium, with the special bar
// nearly full: it ends showing the first unlock's Use and Later.
const std::string LEVEL_UP_GAME =
    "user set CurrentLevel 3\n"
    "user set CharaUnlockedIndex 2\n"
    "user set ScoreTotal 5000\n"
    "pref set int KEY_BONUS_PROGRESS 95\n"
    "reload\n"
    "play\n"
    "autoplay on 0\n"
    "wait 45\n";

TEST(LevelUpChain, UnlocksWaitForTheirAnswersAndAVideoClaimsTheRevealedCharacter) {
  TempDir dir;
  const std::string script = LEVEL_UP_GAME +
                             "find UI/LevelUp/Panel/PopupText\n"
                             "wait 5\n"
                             "find UI/LevelUp/Panel/PopupText\n"  // still waiting for an answer
                             "click ButtonLater\n"
                             "wait 0.1\n"
                             "find UI/LevelUp/Panel/PopupText\n"
                             "find StadiumIcon\n"
                             "click ButtonUse\n"  // the stadium's buttons are not there yet
                             "wait 1.3\n"
                             "click ButtonUse\n"
                             "wait 4\n"
                             "click ButtonClaim\n"  // no video yet: the button is not live
                             "native FinishLoadRewardVideo\n"
                             "click ButtonClaim\n"
                             "native FinishedPlayingMovieAd true\n"
                             "pref get KEY_BONUS_PROGRESS\n"
                             "click ButtonUse\n"
                             "wait 1\n"
                             "state\n"
                             "find UI/Results\n";
  const ScriptRun run = RunScript(dir.Path(), script, {"--native-mode", "manual", "--seed", "3"});
  EXPECT_EQ(run.exitStatus, 1) << "the two refused clicks are script errors";

  const std::vector<json> finds = AnswersWith(run, "components");
  ASSERT_EQ(finds.size(), 5u) << run.log;
  EXPECT_EQ(finds[0]["components"]["Label"]["text"], "LEVEL UP BONUS");
  EXPECT_EQ(finds[1]["components"]["Label"]["text"], "LEVEL UP BONUS");
  EXPECT_EQ(finds[2]["components"]["Label"]["text"], "NEW STADIUM");
  EXPECT_EQ(finds[3]["components"]["Texture"]["address"], "Assets/SpriteForUI/stadium_1.png");
  EXPECT_TRUE(finds[4]["active"].get<bool>()) << "the chain ends in the results";

  const std::vector<json> errors = AnswersWith(run, "error");
  ASSERT_EQ(errors.size(), 2u) << run.log;
  EXPECT_EQ(errors[0]["line"], 16) << "Use of the stadium before its buttons show";
  EXPECT_EQ(errors[1]["line"], 20) << "Claim before a video is there";

  const std::vector<json> prefs = AnswersWith(run, "value");
  ASSERT_FALSE(prefs.empty());
  EXPECT_EQ(prefs.front()["value"], 0) << "the full bar is spent";

  const std::vector<json> states = AnswersWith(run, "user");
  ASSERT_EQ(states.size(), 1u);
  const json& user = states[0]["user"];
  EXPECT_EQ(user["CurrentLevel"], 4);
  EXPECT_EQ(user["StadiumIndex"], 1) << "Use selected the new stadium";
  const int chara = user["CharaIndex"].get<int>();
  EXPECT_GE(chara, 27) << "Later kept the old character; Use then took the claimed special one";
  EXPECT_LE(chara, 35);

  // The claim is stored for the next run.
  const ScriptRun next = RunScript(dir.Path(), "pref get KEY_SPECIAL_CHARA_" + std::to_string(chara) + "_UNLOCKED\n",
                                   {"--native-mode", "manual"});
  const std::vector<json> claimed = AnswersWith(next, "value");
  ASSERT_EQ(claimed.size(), 1u) << next.log;
  EXPECT_EQ(claimed[0]["value"], 1);
}

// In any window, landscape or 3:4 or a fullscreen monitor as much as a phone's portrait, the game's
// screen is a portrait column at the window's full height, and every button of the chain and of the
// results lies inside it, so a player can always answer.
TEST(LevelUpChain, EveryAnswerLiesOnTheScreenInAnyWindow) {
  const std::string script = LEVEL_UP_GAME +
                             "state\n"
                             "find ButtonUse\nfind ButtonLater\n"
                             "click ButtonLater\n"
                             "wait 1.3\n"
                             "find ButtonUse\nfind ButtonLater\n"
                             "click ButtonUse\n"
                             "wait 4\n"
                             "find ButtonClaim\nfind ButtonNoThanks\n"
                             "click ButtonNoThanks\n"
                             "wait 3\n"
                             "find ButtonGetCoin\nfind ButtonGetCoinX3\n";
  struct Window {
    const char* size;
    int screenWidth, screenHeight, offsetX;
  };
  for (const Window& window : {Window{"1280x720", 405, 720, 437}, Window{"768x1024", 576, 1024, 96},
                               Window{"1920x1080", 607, 1080, 656}, Window{"540x960", 540, 960, 0}}) {
    SCOPED_TRACE(window.size);
    TempDir dir;
    const ScriptRun run =
        RunScript(dir.Path(), script, {"--native-mode", "manual", "--seed", "3", "--size", window.size});
    EXPECT_EQ(run.exitStatus, 0) << run.log;
    const std::vector<json> states = AnswersWith(run, "screen");
    ASSERT_EQ(states.size(), 1u) << run.log;
    const json& screen = states[0]["screen"];
    EXPECT_EQ(screen["width"], window.screenWidth);
    EXPECT_EQ(screen["height"], window.screenHeight);
    EXPECT_EQ(screen["offset"], json::array({window.offsetX, 0}));

    // The screen in root units: 640 across, centred on the origin.
    const float halfHeight = 320.0f * static_cast<float>(window.screenHeight) / static_cast<float>(window.screenWidth);
    const std::vector<json> finds = AnswersWith(run, "components");
    ASSERT_EQ(finds.size(), 8u) << run.log;
    for (const json& find : finds) {
      SCOPED_TRACE(find["path"].get<std::string>());
      EXPECT_TRUE(find["active"].get<bool>());
      const json& sprite = find["components"]["Sprite"];
      const float x = sprite["position"][0], y = sprite["position"][1];
      const float w = sprite["size"][0], h = sprite["size"][1];
      EXPECT_LE(std::abs(x) + w / 2.0f, 320.0f);
      EXPECT_LE(std::abs(y) + h / 2.0f, halfHeight);
    }
  }
}

}  // namespace
}  // namespace slugger
