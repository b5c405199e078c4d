/*
 * Swings at pitches by itself. Update finds the pitcher and batter, takes the pitcher's current
 * ball and waits until the wanted tap time has been reached, then hands that time to the batter.
 * The ball is remembered once swung at, so the following frames leave it alone.
 */
#include "field/auto_player.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "field/ball.h"
#include "field/pitcher.h"
#include "field/player.h"
#include "platform/scene/engine.h"
#include "platform/scene/frame_clock.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"

namespace slugger {
AutoPlayer& AutoPlayer::Ensure(Engine& engine) {
  if (AutoPlayer* bot = Find(engine)) return *bot;
  Object& object = engine.CreateObject(std::string(OBJECT_NAME));
  engine.DontDestroyOnLoad(object);
  return object.AddComponent<AutoPlayer>();
}

AutoPlayer* AutoPlayer::Find(Engine& engine) {
  Object* object = engine.Find(OBJECT_NAME);
  return object != nullptr ? object->GetComponent<AutoPlayer>() : nullptr;
}

bool AutoPlayer::FindPlayers() {
  if (!_pitcher) _pitcher = GetEngine().FindComponent<Pitcher>();
  if (!_batter) _batter = GetEngine().FindComponent<Player>();
  return _pitcher && _batter;
}

void AutoPlayer::Update() {
  if (!FindPlayers()) return;
  Player& batter = *_batter;
  Ball* ball = _pitcher->ball.Get();
  if (ball == nullptr || ball->state != Ball::State::Shoot || _tapped.Get() == ball) return;
  if (batter.playerState != Player::State::Prepare) return;
  const std::optional<int64_t> centre = ball->CentreTapTicks();
  if (!centre) return;
  const FrameClock& clock = GetEngine().Clock();
  const int64_t tap = *centre + FrameClock::ToTicks(timing);
  if (tap > clock.GameTicks()) return;
  _tapped = ball;
  // A tap wanted before this frame's span (a timing earlier than the pitch allows) lands at its start.
  batter.Tap(std::max(tap, clock.GameTicks() - FrameClock::ToTicks(clock.DeltaTime())));
}

}  // namespace slugger
