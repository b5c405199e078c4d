/*
 * Times a closing ring against the ball's centred tap, so that it meets the fixed target at the
 * moment to tap. Start settles whether this pitch is assisted, sizes the target and hides the
 * pair; LateUpdate then turns the ticks left until the tap into visibility, place and radius each
 * frame.
 */
#include "field/timing_ring.h"

#include <algorithm>
#include <optional>
#include <string>

#include "core/player_options.h"
#include "field/ball.h"
#include "platform/log/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/frame_clock.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"

namespace slugger {

void TimingRing::Bind(Binder<TimingRing>& b) {
  b.Field("ring", &TimingRing::ring);
  b.Field("target", &TimingRing::target);
  b.Field("closing", &TimingRing::closing);
}

float TimingRing::ClosingRadius(int64_t ticksToTap) {
  // Linear in time and clamped at both ends: 0.3 s before the tap t is 0.5, giving 0.3 + 0.9 * 0.5
  // = 0.75, and after the tap the radius stays at 0.3.
  const double t = std::clamp(FrameClock::ToSeconds(ticksToTap) / CLOSE_SECONDS, 0.0, 1.0);
  return TARGET_RADIUS + (OPEN_RADIUS - TARGET_RADIUS) * static_cast<float>(t);
}

bool TimingRing::ShownAt(int64_t ticksToTap) {
  return ticksToTap <= FrameClock::ToTicks(CLOSE_SECONDS) && ticksToTap >= -FrameClock::ToTicks(HOLD_SECONDS);
}

void TimingRing::Start() {
  _ball = GetObject().GetComponent<Ball>();
  _shown = PlayerOptions::TimingRing();
  if (!_ball) Log::Warning("TimingRing \"" + GetObject().Path() + "\": no ball to time; no ring is shown");
  if (!ring || !target || !closing) {
    Log::Warning("TimingRing \"" + GetObject().Path() + "\": a ring is missing; no ring is shown");
    _shown = false;
  } else {
    target->GetTransform().SetLocalScale(glm::vec3(TARGET_RADIUS));
  }
  Show(false);
}

void TimingRing::LateUpdate() {
  Ball* ball = _ball.Get();
  if (!_shown || ball == nullptr || ball->state != Ball::State::Shoot) {
    Show(false);
    return;
  }
  const std::optional<int64_t> centre = ball->CentreTapTicks();
  // The 0 only fills the gap when there is no centred tap; the next test checks centre first, so
  // it is not used.
  const int64_t toTap = centre ? *centre - GetEngine().Clock().GameTicks() : 0;
  if (!centre || !ShownAt(toTap)) {
    Show(false);
    return;
  }
  Show(true);
  // The pitch flies straight and level, so it crosses the plate where it stands now but for z.
  const glm::vec3 p = GetTransform().Position();
  // The ring is a child of the moving ball, so its world position has to be set again every frame
  // to stay at the plate.
  ring->GetTransform().SetPosition({p.x, p.y, Ball::PLATE.z});
  closing->GetTransform().SetLocalScale(glm::vec3(ClosingRadius(toTap)));
}

void TimingRing::Show(bool shown) {
  if (ring && ring->ActiveSelf() != shown) ring->SetActive(shown);
}

}  // namespace slugger
