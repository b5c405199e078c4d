// The swing in continuous time, in the real play scene: the bot taps the first pitch at exact instants
// around the tap that meets it at 180 degrees, 1 ms apart across two frames and beyond, at 60 and at 144
// frames a second. The bat angle at contact changes smoothly with the tap's time (never by 1 degree or more
// from one millisecond to the next), a tap at the same time from the pitch gives the same angle at both
// rates (and at 30 and 120), and the sweet spot is the same window of taps (about 32 ms wide) whatever
// the frame rate. A late or early swing's record says where the ball was when the bat passed 180.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <optional>
#include <vector>

#include "app/game.h"
#include "field/auto_player.h"
#include "field/ball.h"
#include "field/pitcher.h"
#include "field/player.h"
#include "game/game_manager.h"
#include "platform/log/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/frame_clock.h"
#include "platform/scene/ref.h"

namespace slugger {
namespace {

struct Met {
  Player::SwingRecord swing;
  bool met = false;
  bool justMeet = false;
  float angle = 0.0f;
  float pitchSpeed = 0.0f;
  int64_t fromCentre = 0;  // the tap less the tap that meets the pitch at 180 degrees, in ticks
};

// The first pitch of a game at `frame` seconds a frame, tapped `timing` seconds after its centred tap.
Met FirstPitch(double frame, float timing) {
  Game::Settings settings;
  settings.language = "en";
  settings.seed = 5;
  Met result;
  {
    Game game(settings);
    EXPECT_TRUE(game.Start());
    game.Frame(frame);
    AutoPlayer::Ensure(game.GetEngine()).timing = timing;
    GameManager* manager = GameManager::Instance();
    manager->GameStart();
    manager->PrepareStart();
    const Pitcher* pitcher = game.GetEngine().FindComponent<Pitcher>();
    Player* batter = game.GetEngine().FindComponent<Player>();
    // Until the first pitch is met or has gone by (a strike's ball goes at once).
    Ref<Ball> pitch;
    for (int i = 0; i < static_cast<int>(8.0 / frame); ++i) {
      game.Frame(frame);
      if (!pitch) pitch = pitcher->ball;
      Ball* ball = pitch.Get();
      if (ball != nullptr && (ball->state == Ball::State::Shoot || ball->state == Ball::State::Stand)) {
        result.pitchSpeed = ball->randVelocity;
        continue;
      }
      if (ball == nullptr && result.pitchSpeed == 0.0f) continue;
      const Player::SwingRecord& swing = batter->LastSwing();
      result.swing = swing;
      result.met = swing.met;
      result.justMeet = ball != nullptr && ball->isJustMeet;
      result.angle = swing.contactAngle;
      result.fromCentre = swing.centreTapTicks ? swing.tapTicks - *swing.centreTapTicks : INT64_MIN;
      break;
    }
  }
  return result;
}

TEST(SwingTiming, TheContactAngleFollowsTheTapsTimeSmoothlyAndAlikeAt60And144FramesASecond) {
  constexpr int FROM_MS = -20;
  constexpr int TO_MS = 20;  // beyond two frames at 60 a second, and the whole sweet spot
  std::vector<Met> at60;
  std::vector<Met> at144;
  for (int ms = FROM_MS; ms <= TO_MS; ++ms) {
    at60.push_back(FirstPitch(1.0 / 60.0, static_cast<float>(ms) / 1000.0f));
    at144.push_back(FirstPitch(1.0 / 144.0, static_cast<float>(ms) / 1000.0f));
    // And at the other rates a player may choose, every 4 ms.
    if (ms % 4 == 0) {
      for (const double frame : {1.0 / 30.0, 1.0 / 120.0}) {
        const Met other = FirstPitch(frame, static_cast<float>(ms) / 1000.0f);
        EXPECT_NEAR(other.angle, at60.back().angle, 0.01f) << ms << " ms at " << 1.0 / frame << " frames a second";
      }
    }
  }
  std::optional<int> sweetFrom60, sweetTo60, sweetFrom144, sweetTo144;
  for (size_t i = 0; i < at60.size(); ++i) {
    const int ms = FROM_MS + static_cast<int>(i);
    SCOPED_TRACE(testing::Message() << ms << " ms from the centred tap");
    ASSERT_TRUE(at60[i].met && at144[i].met);
    ASSERT_EQ(at60[i].pitchSpeed, at144[i].pitchSpeed) << "the same pitch at both rates";
    EXPECT_EQ(at60[i].fromCentre, FrameClock::ToTicks(ms / 1000.0)) << "the bot taps at its exact time";
    EXPECT_EQ(at144[i].fromCentre, at60[i].fromCentre);
    EXPECT_NEAR(at60[i].angle, at144[i].angle, 0.01f);
    if (i > 0) {
      EXPECT_LT(std::fabs(at60[i].angle - at60[i - 1].angle), 1.0f);
      EXPECT_LT(std::fabs(at144[i].angle - at144[i - 1].angle), 1.0f);
      EXPECT_GT(at60[i].angle, at60[i - 1].angle) << "a later tap meets the ball with the bat less far round";
    }
    if (at60[i].justMeet) {
      if (!sweetFrom60) sweetFrom60 = ms;
      sweetTo60 = ms;
    }
    if (at144[i].justMeet) {
      if (!sweetFrom144) sweetFrom144 = ms;
      sweetTo144 = ms;
    }
  }
  EXPECT_NEAR(at60[static_cast<size_t>(-FROM_MS)].angle, 180.0f, 0.01f) << "the centred tap";
  ASSERT_TRUE(sweetFrom60 && sweetFrom144);
  EXPECT_EQ(sweetFrom60, sweetFrom144);
  EXPECT_EQ(sweetTo60, sweetTo144);
  // The sweet spot (170 to 190 degrees): the bat turns 733 degrees a second, but a later tap also meets the
  // ball nearer the batter, further along its sweep, so the window of taps is wider than the bat's 27 ms.
  EXPECT_GE(*sweetTo60 - *sweetFrom60 + 1, 28);
  EXPECT_LE(*sweetTo60 - *sweetFrom60 + 1, 36);
  std::printf("sweet spot: taps from %d ms to %d ms off the centred tap (%d ms wide); angles %.2f to %.2f\n",
              *sweetFrom60, *sweetTo60, *sweetTo60 - *sweetFrom60 + 1, at60.front().angle, at60.back().angle);
}

// A swing far too late passes 180 degrees behind the ball: the record says where the ball was then,
// beyond the bat towards the catcher, and keeps the tap that would have met it, so the error is known.
// A swing early enough to pass 180 before the ball arrives still meets it, further round.
TEST(SwingTiming, TheSwingsRecordSaysWhereTheBallWasWhenTheBatPassedTheCentre) {
  const Met late = FirstPitch(1.0 / 60.0, 0.25f);
  EXPECT_FALSE(late.swing.met);
  ASSERT_TRUE(late.swing.passedCentreFirst);
  EXPECT_LT(late.swing.ballAtCentre.z, -18.5f) << "behind the plate";
  ASSERT_TRUE(late.swing.centreTapTicks.has_value());
  EXPECT_EQ(late.swing.tapTicks - *late.swing.centreTapTicks, FrameClock::ToTicks(0.25));

  const Met early = FirstPitch(1.0 / 60.0, -0.05f);
  EXPECT_TRUE(early.swing.met);
  EXPECT_TRUE(early.swing.passedCentreFirst);
  EXPECT_GT(early.swing.ballAtCentre.z, -18.3f) << "still on its way";
  EXPECT_LT(early.swing.contactAngle, 170.0f);
  EXPECT_GT(early.swing.contactTicks, early.swing.tapTicks);
}

}  // namespace
}  // namespace slugger
