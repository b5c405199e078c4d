// The game's own scene must load as shipped, with the component classes the game registers.
#include <gtest/gtest.h>

#include "app/game.h"
#include "core/user_data.h"
#include "game/game_manager.h"
#include "platform/log/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/ui/label.h"
#include "platform/ui/localization.h"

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

// The interface speaks the system's language from the first frame: simplified Chinese gets "zh", any
// other language "en".
TEST(GameScene, TheInterfaceTakesTheSystemLanguage) {
  for (const char* language : {"zh", "en"}) {
    SCOPED_TRACE(language);
    UserData::ForgetCache();
    Game::Settings settings;
    settings.language = language;
    Game game(settings);
    ASSERT_TRUE(game.Start());
    game.Frame();
    EXPECT_EQ(Localization::Language(), language);
    const Object* caption = game.GetEngine().Find("UI/PlayHud/Top/LevelScore/LevelBadge/LevelCaption");
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->GetComponent<Label>()->Text(), Localization::Get("Common_Level"));
  }
  UserData::ForgetCache();
}

}  // namespace
}  // namespace slugger
