// The bot in the real play scene: at timing 0 it meets every pitch at 180 degrees; tapping early
// sends the ball to the right of the field and tapping late to the left, as the bat-angle table aims;
// and its swings never touch the interface lying over the field.
#include <gtest/gtest.h>

#include <vector>

#include "app/game.h"
#include "core/user_data.h"
#include "field/auto_player.h"
#include "field/ball.h"
#include "field/pitcher.h"
#include "field/player.h"
#include "game/game_manager.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/ref.h"
#include "screens/gdpr_controller.h"

namespace slugger {
namespace {

struct Contact {
  bool justMeet;
  float aimX;   // the launch aim's x: positive to the right
  float angle;  // the bat's yaw at contact
};

// Plays one game with the bot at `timing` and notes every contact.
std::vector<Contact> PlayGame(float timing, uint64_t seed = 21) {
  Game::Settings settings;
  settings.language = "en";
  settings.seed = seed;
  Game game(settings);
  EXPECT_TRUE(game.Start());
  game.Frame();
  AutoPlayer::Ensure(game.GetEngine()).timing = timing;
  GameManager* manager = GameManager::Instance();
  manager->GameStart();
  manager->PrepareStart();
  const Pitcher* pitcher = game.GetEngine().FindComponent<Pitcher>();
  const Player* batter = game.GetEngine().FindComponent<Player>();
  std::vector<Contact> contacts;
  Ref<Ball> noted;  // a new ball may take a destroyed one's address
  for (int frame = 0; frame < 60 * 90 && manager->State != GameManager::GameState::Ending; ++frame) {
    game.Frame();
    const Ball* ball = pitcher->ball.Get();
    if (ball != nullptr && noted.Get() != ball && ball->state == Ball::State::Hit) {
      contacts.push_back({ball->isJustMeet, ball->direction.x, batter->LastSwing().contactAngle});
      noted = pitcher->ball;
    }
  }
  EXPECT_EQ(manager->State, GameManager::GameState::Ending);
  // The game was started behind a fresh player's privacy dialog, whose buttons lie where a player taps
  // to swing: the bot's swings reach the batter alone and answer nothing.
  const Object* dialog = game.GetEngine().Find("UI/Consent/Frame");
  EXPECT_TRUE(dialog != nullptr && dialog->ActiveInHierarchy()) << "the dialog is still open";
  EXPECT_EQ(GDPRController::ReadPref(GDPRController::HAVE_GDPR), 1) << "no consent was recorded";
  return contacts;
}

// The bot taps at the exact instant that meets the pitch at 180 degrees, whatever the frames' phase
// against the pitch: 24 games, 120 pitches, every one in the sweet spot.
TEST(AutoPlayer, CentredTimingMeetsEveryPitchAt180Degrees) {
  for (uint64_t seed = 21; seed < 45; ++seed) {
    SCOPED_TRACE(seed);
    const std::vector<Contact> contacts = PlayGame(0.0f, seed);
    ASSERT_EQ(contacts.size(), 5u) << "every pitch is met";
    for (const Contact& contact : contacts) {
      EXPECT_TRUE(contact.justMeet);
      EXPECT_NEAR(contact.angle, 180.0f, 0.01f);
    }
  }
}

TEST(AutoPlayer, EarlyGoesRightAndLateGoesLeft) {
  for (const Contact& contact : PlayGame(-0.06f)) {
    EXPECT_FALSE(contact.justMeet);
    EXPECT_GT(contact.aimX, 0.0f) << "early";
  }
  for (const Contact& contact : PlayGame(0.06f)) {
    EXPECT_FALSE(contact.justMeet);
    EXPECT_LT(contact.aimX, 0.0f) << "late";
  }
}

}  // namespace
}  // namespace slugger
