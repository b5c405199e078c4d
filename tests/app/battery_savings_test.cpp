// Battery mode's savings in a game: half of every effect's particles and no blob shadows, from the
// start when the device has battery mode on, and at once when the option changes either way.
#include "app/battery_savings.h"

#include <gtest/gtest.h>

#include "app/game.h"
#include "core/player_options.h"
#include "platform/render/render_world.h"
#include "platform/scene/engine.h"
#include "support/scratch_dir.h"

namespace slugger {
namespace {

TEST(BatterySavings, FollowTheOptionFromTheStartAndAtOnceWhenItChanges) {
  testing_support::ScratchDir dir;
  Game::Settings settings;
  settings.dataDir = dir.Path();
  auto expectSaving = [](Game& game, bool saving) {
    const RenderWorld* world = game.GetEngine().GetSystem<RenderWorld>();
    ASSERT_NE(world, nullptr);
    EXPECT_FLOAT_EQ(world->ParticleShare(), saving ? BATTERY_PARTICLE_SHARE : 1.0f);
    EXPECT_EQ(world->BlobShadowsShown(), !saving);
  };
  {
    Game game(settings);
    expectSaving(game, false);
    PlayerOptions::SetBatteryMode(true);
    expectSaving(game, true);
    PlayerOptions::SetBatteryMode(false);
    expectSaving(game, false);
    PlayerOptions::SetBatteryMode(true);
    ASSERT_TRUE(game.Store().Save());
  }
  Game next(settings);
  SCOPED_TRACE("the next start, battery mode stored");
  expectSaving(next, true);
}

}  // namespace
}  // namespace slugger
