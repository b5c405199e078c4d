// The timing ring in the real play scene: over the first pitch it shows from CLOSE_SECONDS before the
// tap that meets the ball at 180 degrees (or from when that tap is known), closes steadily, stands on the target at that tap and stays
// there a moment, its plane across the ball's path at the plate. Whether it shows at all follows the
// switch once set, and before that the player's first games.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "app/game.h"
#include "core/player_options.h"
#include "core/prefs_utility.h"
#include "core/user_data.h"
#include "field/ball.h"
#include "field/pitcher.h"
#include "field/timing_ring.h"
#include "game/game_manager.h"
#include "platform/log/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/frame_clock.h"
#include "platform/scene/object.h"
#include "platform/scene/ref.h"
#include "platform/scene/transform.h"

namespace slugger {
namespace {

constexpr double FRAME = 1.0 / 60.0;

struct Seen {
  int shownFrames = 0;
  int wrongFrames = 0;     // shown when it should not be, hidden when it should, or at the wrong size
  float firstRadius = 0.0f;
  float radiusAtTap = 0.0f;  // on the first frame at or past the centred tap
  bool closedSteadily = true;
  float ringZ = 0.0f;
};

// The first pitch of a game (nobody swings), with the play count and the switch as given.
Seen FirstPitch(int playCount, std::optional<bool> chosen) {
  Game::Settings settings;
  settings.language = "en";
  settings.seed = 5;
  Seen seen;
  {
    Game game(settings);
    EXPECT_TRUE(game.Start());
    UserData::SetPlayCount(playCount);
    if (chosen) PlayerOptions::SetTimingRing(*chosen);
    game.Frame(FRAME);
    GameManager* manager = GameManager::Instance();
    manager->GameStart();
    manager->PrepareStart();
    const Pitcher* pitcher = game.GetEngine().FindComponent<Pitcher>();
    Ref<Ball> pitch;
    float last = TimingRing::OPEN_RADIUS;
    bool tapPassed = false;
    bool pitched = false;
    for (int i = 0; i < static_cast<int>(8.0 / FRAME); ++i) {
      game.Frame(FRAME);
      if (!pitch && !pitched) pitch = pitcher->ball;
      Ball* ball = pitch.Get();
      if (ball == nullptr) continue;
      pitched = true;
      if (ball->state != Ball::State::Shoot) {
        if (ball->state != Ball::State::Stand) break;
        continue;
      }
      const Object& ring = *ball->GetObject().FindChild("TimingRing");
      const std::optional<int64_t> centre = ball->CentreTapTicks();
      const int64_t toTap = centre ? *centre - game.GetEngine().Clock().GameTicks() : 0;
      const bool expected = ball->GetObject().GetComponent<TimingRing>()->Shown() && centre &&
                            TimingRing::ShownAt(toTap);
      if (ring.ActiveSelf() != expected) ++seen.wrongFrames;
      if (!ring.ActiveSelf()) continue;
      const float radius = ring.FindChild("Closing")->GetTransform().LocalScale().x;
      if (seen.shownFrames++ == 0) seen.firstRadius = radius;
      if (radius > last + 1e-6f) seen.closedSteadily = false;
      last = radius;
      if (!tapPassed && toTap <= 0) {
        tapPassed = true;
        seen.radiusAtTap = radius;
      }
      if (ring.FindChild("Target")->GetTransform().LocalScale().x != TimingRing::TARGET_RADIUS) ++seen.wrongFrames;
      seen.ringZ = ring.GetTransform().Position().z;
    }
  }
  return seen;
}

TEST(TimingRing, ClosesOntoTheTargetAtTheCentredTapForAFreshPlayerAndFollowsTheSwitchOnceSet) {
  struct Case {
    int playCount;
    std::optional<bool> chosen;
    bool shown;
  };
  const std::vector<Case> cases = {
      {0, std::nullopt, true},   // a fresh player's first game
      {PlayerOptions::FIRST_TIMING_RING_GAMES - 1, std::nullopt, true},
      {PlayerOptions::FIRST_TIMING_RING_GAMES, std::nullopt, false},  // the first games are over
      {0, false, false},  // turned off from the start
      {10, true, true},   // turned back on later
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "play count " << c.playCount << ", chosen "
                                    << (c.chosen ? (*c.chosen ? "on" : "off") : "never"));
    const Seen seen = FirstPitch(c.playCount, c.chosen);
    EXPECT_EQ(seen.wrongFrames, 0);
    if (!c.shown) {
      EXPECT_EQ(seen.shownFrames, 0);
      continue;
    }
    // The centred tap is known only once the pitch flies, which may be less than CLOSE_SECONDS before
    // it: the ring then first shows part closed, closing at its one pace, but at least well open.
    const int most = static_cast<int>((TimingRing::CLOSE_SECONDS + TimingRing::HOLD_SECONDS) / FRAME) + 2;
    EXPECT_LE(seen.shownFrames, most);
    EXPECT_GE(seen.shownFrames, static_cast<int>(TimingRing::HOLD_SECONDS / FRAME) + 18) << "too late to follow";
    EXPECT_LE(seen.firstRadius, TimingRing::OPEN_RADIUS);
    EXPECT_GT(seen.firstRadius, (TimingRing::OPEN_RADIUS + TimingRing::TARGET_RADIUS) / 2.0f);
    EXPECT_TRUE(seen.closedSteadily);
    // The first frame at or past the tap is less than a frame late: the ring has closed.
    EXPECT_FLOAT_EQ(seen.radiusAtTap, TimingRing::TARGET_RADIUS);
    EXPECT_FLOAT_EQ(seen.ringZ, Ball::PLATE.z);
  }
}

}  // namespace
}  // namespace slugger
