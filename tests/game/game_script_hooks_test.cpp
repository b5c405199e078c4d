// The script driver's `play` and the "game" part of `state`.
#include "game/game_script_hooks.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/game_fixture.h"
#include "platform/scene/object.h"
#include "platform/script/script_registry.h"
#include "platform/ui/button.h"
#include "platform/ui/sprite.h"
#include "platform/ui/touch_area.h"
#include "platform/ui/ui_root.h"
#include "screens/title_button_play.h"
#include "screens/title_manager.h"
#include "screens/title_script_hooks.h"

namespace slugger {
namespace {

using testing_support::GameFixture;

// Runs both sets of hooks through one registry the way a script would: a command is looked up by
// name and called with its words, and the state comes back as JSON. The scene starts empty, so the
// test meets the refusals of `play` one after another while it adds first the game manager and
// then the title. Once a game has started, its values are set by hand and read back through the
// "game" entry.
class GameScriptHooksTest : public GameFixture {
 protected:
  GameScriptHooksTest() {
    RegisterGameScriptHooks(_registry);
    RegisterTitleScriptHooks(_registry);
  }

  // Relies on the constructor having registered `play`, since the lookup's result is dereferenced
  // at once.
  ScriptAnswer Command(const ScriptRegistry::Words& words) { return (*_registry.FindCommand("play"))(words); }

  // The title's Play button that `play` presses, under an interface root.
  void BuildTitle() {
    Object& ui = _engine.CreateObject("UI");
    ui.AddComponent<UIRoot>();
    Object& titleObject = _engine.CreateObject("Title", &ui);
    TitleManager& title = titleObject.AddComponent<TitleManager>();
    Object& play = _engine.CreateObject("ButtonPlay", &titleObject);
    play.AddComponent<Sprite>().size = {300.0f, 100.0f};
    play.AddComponent<Button>();
    play.AddComponent<TouchArea>();
    // Button and title refer to each other, so both links are set by hand here.
    play.AddComponent<TitleButtonPlay>().Title = &title;
    title.ButtonPlay = &play;
  }

  ScriptRegistry _registry;
};

TEST_F(GameScriptHooksTest, PlayNeedsAGameManagerAndStartsAGameAsTheTitleDoes) {
  const ScriptAnswer none = Command({});
  ASSERT_TRUE(none.error.has_value());
  EXPECT_EQ(*none.error, "play: no GameManager in the scene");
  EXPECT_TRUE(_registry.State()["game"].is_null());

  BuildScene();
  EXPECT_TRUE(Command({"now"}).error.has_value()) << "play takes no words";
  const ScriptAnswer untitled = Command({});
  ASSERT_TRUE(untitled.error.has_value()) << "play goes through the title's button";
  EXPECT_NE(untitled.error->find("no title"), std::string::npos) << *untitled.error;
  BuildTitle();
  bool prepared = false;
  game->OnGamePrepareStart().Subscribe(*game, [&] { prepared = true; });
  EXPECT_FALSE(Command({}).error.has_value());
  EXPECT_TRUE(prepared);
  // At 60 frames a second this is just over 2 s, after which the state must read "Playing".
  RunFrames(121);

  // These fields are written directly, past the level display, so ScoreText below still reads "0M"
  // while score is 7.
  game->ScoreList = {120, 0};
  game->CountHit = 1;
  game->score = 7;
  // Three active balls light icons 0 to 2, hence icon 2 is on and icon 3 is off below.
  game->UpdateActiveBall(3);
  game->UpdateResultType(GameManager::ResultType::Strike, 0.0f);
  const nlohmann::json state = _registry.State()["game"];
  EXPECT_EQ(state["State"], "Playing");
  EXPECT_EQ(state["score"], 7);
  EXPECT_EQ(state["ScoreList"], nlohmann::json::array({120, 0}));
  EXPECT_EQ(state["CountHit"], 1);
  EXPECT_EQ(state["ResultType"], "Strike");
  EXPECT_EQ(state["levelScore"]["Level"], 1);
  EXPECT_EQ(state["levelScore"]["ScoreText"], "0M");
  EXPECT_EQ(state["ballEnergy"]["shown"], true);
  EXPECT_EQ(state["ballEnergy"]["balls"][2], "icon_ball_on");
  EXPECT_EQ(state["ballEnergy"]["balls"][3], "icon_ball_off");
  EXPECT_TRUE(state["ballEnergy"]["balls"][5].is_null()) << "the surplus icon is not part of the game";
  EXPECT_EQ(state["ballEnergy"]["EnergyText"], "0");
}

}  // namespace
}  // namespace slugger
