// Whole bot games in the real scene, headless, hold steady play to allocating nothing: every frame with a
// ball pitched or in flight, the swing, the home-run effects and the city streamed under the flight
// included, once a first game has filled what every later game reuses. SLUGGER_ALLOC_TRACE=1 prints the
// stack of whatever allocates (the frames that judge a ball among them) to standard error.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/game.h"
#include "core/user_data.h"
#include "field/building_manager.h"
#include "game/game_manager.h"
#include "platform/log/log.h"
#include "support/counting_new.h"
#include "support/steady_play.h"

namespace slugger {
namespace {

TEST(WholeGameAllocations, SteadyPlayAllocatesNothingAtTheStartsPowerAndWithEveryHitOverTheCity) {
  Game game(testing::SteadyPlaySettings());
  ASSERT_TRUE(game.Start()) << "the scene \"Game\" did not load";
  Engine& engine = game.GetEngine();
  constexpr int POWERS[] = {1, 30};
  // A first game at each power fills what the later ones reuse, up to the most any of them holds.
  for (const int power : POWERS) {
    UserData::SetPowerLevel(power);
    testing::SteadyFrames warmUp;
    testing::PlayBotGame(game, warmUp);
  }
  for (const int power : POWERS) {
    SCOPED_TRACE("power " + std::to_string(power));
    UserData::SetPowerLevel(power);

    // Whether a steady frame put city blocks in place under the ball, so that the count covers that.
    const GameManager* seenGame = nullptr;
    const BuildingManager* city = nullptr;
    int placed = 0;
    bool streamed = false;
    const auto watchCity = [&](bool steady) {
      if (GameManager::Instance() != seenGame) {
        seenGame = GameManager::Instance();
        city = engine.FindComponent<BuildingManager>();
        placed = city != nullptr ? city->ActiveIndex : 0;
      }
      if (city == nullptr) return;
      if (steady && city->ActiveIndex > placed) streamed = true;
      placed = city->ActiveIndex;
    };
    if (const char* trace = std::getenv("SLUGGER_ALLOC_TRACE"); trace != nullptr && *trace == '1') {
      testing::SetAllocationHook(testing::PrintAllocationBacktrace);
    }
    testing::SteadyFrames steady;
    for (int i = 0; i < 3; ++i) ASSERT_GT(testing::PlayBotGame(game, steady, watchCity), 0) << "no game to play";
    testing::SetAllocationHook(nullptr);
    ASSERT_GT(steady.frames, 0) << "no ball was ever in play";
    if (power == 30) {
      EXPECT_TRUE(streamed) << "no flight streamed the city; the count leaves it out";
    }
    EXPECT_EQ(steady.allocations.count, 0u) << steady.allocations.count << " allocations (" << steady.allocations.bytes
                                            << " bytes) in " << steady.frames << " steady frames";
  }
}

}  // namespace
}  // namespace slugger
