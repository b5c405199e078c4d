// The game's own scene must load as shipped, with the component classes the game registers.
#include <gtest/gtest.h>

#include "app/game.h"
#include "core/cache_data.h"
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
}

// The interface speaks the system's language from the first frame: simplified Chinese gets "zh", any
// other language "en".
TEST(GameScene, TheInterfaceTakesTheSystemLanguage) {
  for (const char* language : {"zh", "en"}) {
    SCOPED_TRACE(language);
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
}

// Two games in one process, one after the other, share nothing: the second starts with fresh player-data
// caches, its own result cache, and no subscriber of the first.
TEST(GameScene, ASecondGameInTheProcessSharesNothingWithTheFirst) {
  int firstGamesCoinCalls = 0;
  int currentScore = 0;
  ScopedSubscription firstGamesCoins;  // outlives the first game's store, and then hears nothing
  {
    Game first(Game::Settings{});
    ASSERT_TRUE(first.Start());
    first.Frame();
    currentScore = CacheData::Entity().CurrentScore;
    UserData::SetPlayCount(UserData::PlayCount() + 7);
    UserData::SetTimeOfPushedHouseAdButton(DateTime::Local(2020, 5, 6, 7, 8, 9));
    CacheData::Entity().CurrentScore = currentScore + 123;
    firstGamesCoins = UserData::OnChangeCoins().Listen([&](int) { ++firstGamesCoinCalls; });
    UserData::SetCoins(10);
    ASSERT_EQ(firstGamesCoinCalls, 1);
  }
  Game second(Game::Settings{});
  ASSERT_TRUE(second.Start());
  second.Frame();
  EXPECT_EQ(UserData::PlayCount(), 0);
  EXPECT_EQ(UserData::TimeOfPushedHouseAdButton(), UserData::DefaultTimeOfPushedHouseAdButton());
  EXPECT_EQ(CacheData::Entity().CurrentScore, currentScore);
  UserData::SetCoins(20);
  EXPECT_EQ(firstGamesCoinCalls, 1) << "the first game's subscriber is gone with its game";
}

}  // namespace
}  // namespace slugger
