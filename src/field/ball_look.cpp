/*
 * Sizes the ball's visible part and places its ground mark in LateUpdate, from the ball's state
 * and position that frame; without the Ball that Start looks up, nothing is touched.
 */
#include "field/ball_look.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "field/ball.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"

namespace slugger {

void BallLook::Bind(Binder<BallLook>& b) {
  b.Field("look", &BallLook::look);
  b.Field("shadow", &BallLook::shadow);
}

float BallLook::ApproachScale(float distance) {
  // A distance that is not a number reads as the plate's: the true size is never wrong for long.
  const float t = std::isnan(distance) ? 0.0f : std::clamp(distance / APPROACH_DISTANCE, 0.0f, 1.0f);
  // Halfway in, at 8.7 m, t is 0.5 and the scale 1.4; past 17.4 m the clamp holds it at 1.8.
  return 1.0f + (RELEASE_SCALE - 1.0f) * t;
}

void BallLook::Start() {
  _ball = GetObject().GetComponent<Ball>();
  if (!_ball) Log::Warning("BallLook \"" + GetObject().Path() + "\": no ball to follow; its look stays as it is");
}

void BallLook::LateUpdate() {
  Ball* ball = _ball.Get();
  if (ball == nullptr) return;
  const bool pitched = ball->state == Ball::State::Stand || ball->state == Ball::State::Shoot;
  const glm::vec3 p = GetTransform().Position();
  if (look) {
    const float scale = pitched ? ApproachScale(std::abs(p.z - Ball::PLATE.z)) : 1.0f;
    look->GetTransform().SetLocalScale(glm::vec3(scale));
  } else if (_logOnce.First("look")) {
    Log::Warning("BallLook \"" + GetObject().Path() + "\": no look to scale");
  }
  if (shadow) {
    if (shadow->ActiveSelf() != pitched) shadow->SetActive(pitched);
    // Written in world space each frame: as a child of the ball, the caster would otherwise rise
    // and fall with it instead of staying at SHADOW_Y.
    if (pitched) shadow->GetTransform().SetPosition({p.x, SHADOW_Y, p.z});
  } else if (_logOnce.First("shadow")) {
    Log::Warning("BallLook \"" + GetObject().Path() + "\": no shadow to place");
  }
}

}  // namespace slugger
