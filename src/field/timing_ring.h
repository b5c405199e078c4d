// TimingRing: the batting assist of a pitch. Two rings stand across the ball's path at the plate: a
// fixed target and one that closes onto it, meeting it exactly at the tap that would bring the bat to 180
// degrees as the ball arrives (Ball::CentreTapTicks), so a player can tap as the rings meet.
//
// Contracts:
// - Whether a pitch shows the rings is read once, when it starts (PlayerOptions::TimingRing).
// - The rings show while the ball is in Shoot and its centred tap is known, from CLOSE_SECONDS before that
//   tap (the closing ring at OPEN_RADIUS) until HOLD_SECONDS after it (both at TARGET_RADIUS); otherwise
//   they are hidden. The closing ring keeps one pace whatever the pitch: when the tap is known later than
//   CLOSE_SECONDS before it (it is known once the pitch flies), the ring first shows part closed.
// - `ring` (the pair, a child of the ball turned to stand across the path), `target` and `closing` (its
//   children, unit circles in their x-z planes, scaled here to their radii) may be empty: then it logs
//   that and shows nothing.
// - Display only: it reads the ball and the clock and changes nothing the game reads.
// Main thread only.
#pragma once

#include <cstdint>

#include "platform/scene/binder.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace slugger {

class Ball;
class Object;

class TimingRing : public Component {
 public:
  static constexpr float TARGET_RADIUS = 0.3f;
  static constexpr float OPEN_RADIUS = 1.2f;
  static constexpr double CLOSE_SECONDS = 0.6;
  static constexpr double HOLD_SECONDS = 0.2;

  Ref<Object> ring;
  Ref<Object> target;
  Ref<Object> closing;

  // Fields "ring", "target", "closing".
  static void Bind(Binder<TimingRing>& b);

  // The closing ring's radius `ticksToTap` game ticks before the centred tap (negative after it).
  static float ClosingRadius(int64_t ticksToTap);
  // Whether the rings show `ticksToTap` game ticks before the centred tap.
  static bool ShownAt(int64_t ticksToTap);

  // Whether this pitch shows the rings.
  bool Shown() const { return _shown; }

  void Start() override;
  void LateUpdate() override;

 private:
  void Show(bool shown);

  Ref<Ball> _ball;
  bool _shown = false;
};

}  // namespace slugger
