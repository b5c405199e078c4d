// The game's own scene must load as shipped, with the component classes the game registers.
#include <gtest/gtest.h>

#include "app/game.h"
#include "core/user_data.h"
#include "game/game_manager.h"
#include "platform/log/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"

namespace slugger {
namespace {

TEST(GameScene, LoadsFromTheShippedContent) {
  UserData::ForgetCache();
  Log::Capture capture;
  {
    Game game(Game::Settings{});
    ASSERT_TRUE(game.Start());
    EXPECT_NE(game.GetEngine().Find("UI"), nullptr);
    EXPECT_NE(game.GetEngine().Find("Field/GameManager"), nullptr);
    EXPECT_NE(GameManager::Instance(), nullptr);
    game.Frame();
  }
  EXPECT_FALSE(capture.Contains("content/Scenes/Game.json")) << "the scene file itself has no fault";
  UserData::ForgetCache();
}

}  // namespace
}  // namespace slugger
