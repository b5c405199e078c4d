// Bot games played in process, frame by frame, with each frame told whether it was steady play: a ball
// in play and moving (pitched or in free flight after the swing) both before and after the frame. That
// takes in the swing, the flight and the city streamed under a home run, and leaves out the scene's
// reload, the game's start, the pitcher placing the next ball and the frame that judges a ball.
#pragma once

#include <functional>

#include "app/game.h"
#include "field/auto_player.h"
#include "field/ball.h"
#include "field/pitcher.h"
#include "game/game_manager.h"
#include "platform/scene/engine.h"
#include "support/counting_new.h"

namespace slugger::testing {

// Frames of a game's end, after which nothing moves on without the results screen.
constexpr int STEADY_GAME_FRAME_LIMIT = 60 * 120;

inline Game::Settings SteadyPlaySettings() {
  Game::Settings settings;  // no data directory: the store stays in memory and nothing touches the disk
  settings.language = "en";
  settings.seed = 5;
  return settings;
}

// Whether the pitcher's ball is in play and moving.
inline bool BallMoving(const Pitcher& pitcher) {
  const Ball* ball = pitcher.ball.Get();
  return ball != nullptr && ball->GetObject().ActiveInHierarchy() &&
         (ball->state == Ball::State::Shoot || ball->state == Ball::State::Hit);
}

// What the steady frames of some games allocated.
struct SteadyFrames {
  long frames = 0;
  AllocationCount allocations;
};

// Reloads the scene (as the results do) and plays one game with the bot swinging centred, counting what
// its steady frames allocate into `steady`, and calling `afterFrame(steady)` (when given) after each of
// the game's frames, outside the count. Returns the game's frames. An allocation hook also hears the
// frames that turn out to judge a ball, since that is known only once they have run.
inline int PlayBotGame(Game& game, SteadyFrames& steady, const std::function<void(bool)>& afterFrame = {}) {
  Engine& engine = game.GetEngine();
  engine.LoadScene(engine.ActiveScene().Name());
  engine.ApplyPendingSceneLoad();
  game.Frame();
  AutoPlayer::Ensure(engine).timing = 0.0f;
  GameManager* manager = GameManager::Instance();
  const Pitcher* pitcher = engine.FindComponent<Pitcher>();
  if (manager == nullptr || pitcher == nullptr) return 0;
  manager->GameStart();
  manager->PrepareStart();
  int frames = 1;
  for (; frames < STEADY_GAME_FRAME_LIMIT && manager->State != GameManager::GameState::Ending; ++frames) {
    if (!BallMoving(*pitcher)) {
      game.Frame();
      if (afterFrame) afterFrame(false);
      continue;
    }
    AllocationCount counted;
    {
      const CountedSpan span;
      game.Frame();
      counted = span.Counted();
    }
    const bool stillMoving = BallMoving(*pitcher);
    if (stillMoving) {
      ++steady.frames;
      steady.allocations.count += counted.count;
      steady.allocations.bytes += counted.bytes;
    }
    if (afterFrame) afterFrame(stillMoving);
  }
  return frames;
}

}  // namespace slugger::testing
