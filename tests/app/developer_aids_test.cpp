// The development aids in the real game: stored switches in a player's save bring out nothing unless the
// run was started with --developer (or built as a developer build); with them on, the tuning panel's
// button lies beneath every dialog's backdrop, and closing the panel during a game goes back to the game.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/game.h"
#include "app/slugger_process.h"
#include "core/user_data.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "platform/ui/sprite.h"

namespace slugger {
namespace {

using app_testing::AnswersWith;
using app_testing::RunScript;
using app_testing::TempDir;
using nlohmann::json;

constexpr const char* GEAR = "UI/TuningPanel/Open";

// The answer of `find PATH` in a run.
json Found(const app_testing::ScriptRun& run, const std::string& path) {
  for (const json& answer : run.answers) {
    if (answer.value("path", "") == path) return answer;
  }
  return nullptr;
}

TEST(DeveloperAids, StoredSwitchesTurnNothingOnWithoutTheDeveloperFlag) {
  for (const bool developer : {false, true}) {
    SCOPED_TRACE(developer ? "--developer" : "a player's run");
    TempDir dir;
    const std::string script = "pref set int HIDE_DEBUG 1\npref set int IOS_BUILD_TEST 1\nreload\nfind " +
                               std::string(GEAR) + "\nfind UI/PlayHud/PlayButtons/ButtonHome\nstate\n";
    std::vector<std::string> args;
    if (developer) args.push_back("--developer");
    const auto run = RunScript(dir.Path(), script, args);
    ASSERT_EQ(run.exitStatus, 0) << run.log;
    EXPECT_EQ(Found(run, GEAR)["active"], developer) << "the tuning panel's button";
    EXPECT_EQ(Found(run, "UI/PlayHud/PlayButtons/ButtonHome")["components"]["Button"]["tappable"], developer)
        << "HIDE_DEBUG's live home button on the title";
    const std::vector<json> states = AnswersWith(run, "run");
    ASSERT_EQ(states.size(), 1u) << run.log;
    EXPECT_EQ(states[0]["run"]["IsDeveloper"], developer);
  }
}

TEST(DeveloperAids, ClosingTheTuningPanelDuringAGameGoesBackToTheGame) {
  TempDir dir;
  const std::string script = app_testing::ACCEPT_CONSENT + "play\nautoplay on 0\nwait 4\nclick " + GEAR +
                             "\nfind UI/TuningPanel/Panel\nclick UI/TuningPanel/Panel/Close\nwait 0.1\nstate\n"
                             "find UI/TuningPanel/Panel\nwait 70\nstate\n";
  const auto run = RunScript(dir.Path(), script, {"--developer", "--seed", "7"});
  ASSERT_EQ(run.exitStatus, 0) << run.log;
  const std::vector<json> states = AnswersWith(run, "game");
  ASSERT_EQ(states.size(), 2u) << run.log;
  EXPECT_EQ(states[0]["game"]["State"], "Playing") << "the game in progress is kept";
  EXPECT_GT(states[0]["frame"].get<int>(), 240) << "no reload started the scene again";
  std::vector<json> panels;
  for (const json& answer : run.answers) {
    if (answer.value("path", "") == "UI/TuningPanel/Panel") panels.push_back(answer);
  }
  ASSERT_EQ(panels.size(), 2u);
  EXPECT_TRUE(panels[0]["active"].get<bool>());
  EXPECT_FALSE(panels[1]["active"].get<bool>()) << "closing hides the panel";
  EXPECT_EQ(states[1]["game"]["State"], "Ending");
  EXPECT_EQ(states[1]["game"]["ScoreList"].size(), 5u) << "the game plays on to its end";
}

// Every dialog dims what lies behind it with a backdrop; the tuning panel's button must be behind it.
TEST(DeveloperAids, TheTuningPanelsButtonLiesBeneathEveryBackdrop) {
  Game::Settings settings;
  settings.developer = true;
  Game game(settings);
  ASSERT_TRUE(game.Start());
  game.Frame();
  const Object* gear = game.GetEngine().Find(GEAR);
  ASSERT_TRUE(gear != nullptr && gear->ActiveInHierarchy());
  const int gearDepth = gear->GetComponent<Sprite>()->depth;
  std::vector<const Object*> pending;
  for (const auto& root : game.GetEngine().ActiveScene().Roots()) pending.push_back(root.get());
  int backdrops = 0;
  while (!pending.empty()) {
    const Object* object = pending.back();
    pending.pop_back();
    for (const auto& child : object->Children()) pending.push_back(child.get());
    const Sprite* sprite = object->GetComponent<Sprite>();
    if (sprite == nullptr || sprite->spriteName != "backdrop") continue;
    ++backdrops;
    EXPECT_LT(gearDepth, sprite->depth) << object->Path();
  }
  EXPECT_GE(backdrops, 8) << "every dialog of the scene was looked at";
}

}  // namespace
}  // namespace slugger
