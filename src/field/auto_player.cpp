#include "field/auto_player.h"

#include <cmath>
#include <optional>

#include "field/ball.h"
#include "field/pitcher.h"
#include "field/player.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "platform/ui/tween_rotation.h"

namespace slugger {
namespace {

float FrameSeconds(const Engine& engine) {
  const float delta = engine.Clock().UnscaledDeltaTime();
  return delta > 0.0f ? delta : 1.0f / 60.0f;
}

}  // namespace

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

std::optional<float> AutoPlayer::LeadToCentre(const Player& batter, float frame) {
  const TweenRotation* swing = batter.batRotateY.Get();
  if (swing == nullptr || swing->from.y == swing->to.y) return std::nullopt;
  // The wait before the tweens ends on the first frame at or past it; the tweens are reset then and
  // move a frame's time on each frame after.
  const float waitFrames = std::ceil(Player::TAP_TO_TWEENS / frame - 1e-3f);
  const float share = (swing->from.y - 180.0f) / (swing->from.y - swing->to.y);
  return waitFrames * frame + swing->delay + share * swing->duration;
}

std::optional<float> AutoPlayer::TimeToBat(const Player& batter, const Ball& ball) {
  const TweenRotation* swing = batter.batRotateY.Get();
  if (swing == nullptr || ball.randVelocity <= 0.0f) return std::nullopt;
  const float pivotZ = swing->GetTransform().Position().z;
  const float reach = -ball.ListLineCast[2].z;
  return (ball.GetTransform().Position().z - (pivotZ + reach)) / ball.randVelocity;
}

bool AutoPlayer::FindPlayers() {
  if (!_pitcher) _pitcher = GetEngine().FindComponent<Pitcher>();
  if (!_batter) _batter = GetEngine().FindComponent<Player>();
  return _pitcher && _batter;
}

void AutoPlayer::Update() {
  if (!FindPlayers()) return;
  Player& batter = *_batter;
  if (_tapNextFrame) {
    _tapNextFrame = false;
    batter.Tap();
    return;
  }
  Ball* ball = _pitcher->ball.Get();
  if (ball == nullptr || ball->state != Ball::State::Shoot || _tapped.Get() == ball) return;
  if (batter.playerState != Player::State::Prepare) return;
  const float frame = FrameSeconds(GetEngine());
  const std::optional<float> lead = LeadToCentre(batter, frame);
  const std::optional<float> toBat = TimeToBat(batter, *ball);
  if (!lead || !toBat) return;
  // The tap lands on the next frame; tap on the frame nearest the wanted moment.
  if (*toBat - frame - *lead + timing > frame * 0.5f) return;
  _tapNextFrame = true;
  _tapped = ball;
}

}  // namespace slugger
