// BallLook: how the pitched ball reads on a small screen. On its way in, the ball's visible part grows
// with its distance from the plate, so that it is more than a dot at the pitcher's feet and its true size
// when it reaches the bat, and a dark disc below it marks its place on the ground. Only what is drawn
// changes: the ball's body, its collider and its probes keep their size, and nothing of it is read back
// by the game.
//
// Contracts:
// - `look` holds the ball's meshes, `shadow` a caster buried just under the field whose blob shadow is the
//   ball's mark on the ground; both are children of the ball, and either may be empty (logged once).
// - While the ball is pitched (Stand or Shoot) the look is scaled by ApproachScale of the distance to the
//   plate and the shadow is shown; from the contact on the look is at scale 1 (the ball's own growth takes
//   over) and the shadow is hidden.
// Main thread only.
#pragma once

#include "platform/log/log.h"
#include "platform/scene/binder.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace slugger {

class Ball;
class Object;

class BallLook : public Component {
 public:
  // The look's scale at the release and beyond; it falls linearly to 1 at the plate.
  static constexpr float RELEASE_SCALE = 1.8f;
  // From the release to the plate, along the pitch.
  static constexpr float APPROACH_DISTANCE = 17.4f;
  // The shadow caster's height: under the field's top (so it is never seen) but close enough for a full
  // dark disc.
  static constexpr float SHADOW_Y = 0.05f;

  Ref<Object> look;
  Ref<Object> shadow;

  // Fields "look", "shadow".
  static void Bind(Binder<BallLook>& b);

  // The look's scale at `distance` metres from the plate along the pitch.
  static float ApproachScale(float distance);

  void Start() override;
  void LateUpdate() override;

 private:
  Ref<Ball> _ball;
  Log::Once _logOnce;
};

}  // namespace slugger
