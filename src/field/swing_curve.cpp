/*
 * Computes the bat's box and yaw at any tick after a tap without moving the scene. Make records
 * the objects from the collider up to the position tween's object, and BoxAt walks them back down,
 * putting in the tweens' values once the swing has set off. Callers count time from the tap, the
 * tweens from LeadTicks later. The curve keeps bare pointers, so the tweens, the collider and the
 * chain's objects must outlive it.
 */
#include "field/swing_curve.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/matrix.hpp>

#include "field/player.h"
#include "platform/physics/box_collider.h"
#include "platform/scene/frame_clock.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "platform/ui/tween_position.h"
#include "platform/ui/tween_rotation.h"

namespace slugger {
namespace {

int64_t Ticks(float seconds) { return seconds > 0.0f ? FrameClock::ToTicks(seconds) : 0; }

// The duration counts as at least one tick, so a tween's end always lies after its start.
int64_t TweenTicks(const Tweener& tween) { return Ticks(tween.delay) + std::max<int64_t>(Ticks(tween.duration), 1); }

}  // namespace

std::optional<SwingCurve> SwingCurve::Make(const TweenRotation& yaw, const TweenRotation& tilt,
                                           const TweenPosition& position, const BoxCollider& bat) {
  SwingCurve curve;
  curve._yaw = &yaw;
  curve._tilt = &tilt;
  curve._position = &position;
  curve._bat = &bat;
  const Object* top = &position.GetObject();
  for (const Object* at = &bat.GetObject(); at != nullptr; at = at->Parent()) {
    if (curve._chainLength == MAX_CHAIN) return std::nullopt;
    curve._chain[curve._chainLength++] = at;
    // The top object is stored before this test, so a finished curve has at least one link, which
    // BoxAt's _chainLength - 1 relies on.
    if (at == top) return curve;
  }
  return std::nullopt;
}

int64_t SwingCurve::LeadTicks() { return FrameClock::ToTicks(Player::TAP_TO_TWEENS); }

int64_t SwingCurve::SwingTicks() const {
  return std::max({TweenTicks(*_yaw), TweenTicks(*_tilt), TweenTicks(*_position)});
}

SwingCurve::Box SwingCurve::BoxAt(int64_t sinceTap) const {
  const int64_t sinceSetOff = sinceTap - LeadTicks();
  const bool swinging = sinceTap >= 0 && sinceSetOff >= 0;
  // The chain from the position tween's object down to the collider's, each part as its transform
  // composes it, with the tweened values in place of the resting ones while the swing runs.
  const Object* above = _chain[_chainLength - 1]->Parent();
  glm::mat4 world = above != nullptr ? above->GetTransform().WorldMatrix() : glm::mat4(1.0f);
  // The chain is stored from the collider upwards, so a length of 3 is visited as 2, 1, 0, parents
  // first.
  for (size_t i = _chainLength; i-- > 0;) {
    const Object& object = *_chain[i];
    const Transform& part = object.GetTransform();
    glm::vec3 position = part.LocalPosition();
    glm::quat rotation = part.LocalRotation();
    if (swinging && &object == &_position->GetObject()) position = _position->ValueAfter(sinceSetOff);
    if (swinging && &object == &_yaw->GetObject()) rotation = Transform::QuatFromEuler(_yaw->ValueAfter(sinceSetOff));
    // If yaw and tilt sit on one object, the tilt replaces the yaw rather than adding to it.
    if (swinging && &object == &_tilt->GetObject()) {
      rotation = Transform::QuatFromEuler(_tilt->ValueAfter(sinceSetOff));
    }
    glm::mat4 local = glm::translate(glm::mat4(1.0f), position) * glm::mat4_cast(rotation);
    world = world * glm::scale(local, part.LocalScale());
  }
  Box box;
  // Taking points into the collider's own space leaves the box aligned to its axes, so min and max
  // describe it fully.
  box.toLocal = glm::inverse(world);
  box.min = _bat->center - _bat->size * 0.5f;
  box.max = _bat->center + _bat->size * 0.5f;
  return box;
}

float SwingCurve::YawAt(int64_t sinceTap) const {
  const int64_t sinceSetOff = sinceTap - LeadTicks();
  if (sinceTap < 0 || sinceSetOff < 0) return _yaw->GetTransform().LocalEulerAngles().y;
  return _yaw->ValueAfter(sinceSetOff).y;
}

std::optional<int64_t> SwingCurve::SinceTapAtYaw(float degrees) const {
  const float from = _yaw->ValueAfter(0).y;
  const int64_t end = TweenTicks(*_yaw);
  const float to = _yaw->ValueAfter(end).y;
  const float sign = to < from ? -1.0f : 1.0f;
  // Reached once the yaw has gone at least as far as `degrees` in the swing's direction.
  const auto reached = [&](int64_t ticks) { return (_yaw->ValueAfter(ticks).y - degrees) * sign >= 0.0f; };
  if (!reached(end)) return std::nullopt;
  int64_t lo = 0;
  int64_t hi = end;
  if (reached(lo)) return LeadTicks();
  // Here lo is not reached and hi is. With end 8 and the yaw reached from tick 5, the steps try 4,
  // 6 and 5 and stop at hi = 5. This needs a yaw that does not turn back across the angle.
  while (hi - lo > 1) {
    const int64_t mid = lo + (hi - lo) / 2;
    (reached(mid) ? hi : lo) = mid;
  }
  return LeadTicks() + hi;
}

glm::vec3 SwingCurve::Pivot() const { return _yaw->GetTransform().Position(); }

float SwingCurve::Reach() const {
  // The box's corner furthest from the pivot, with the chain's scale, plus the tweened move of the bat.
  const glm::vec3 half = _bat->size * 0.5f * _bat->GetTransform().LossyScale();
  const glm::vec3 centre = _bat->GetTransform().TransformPoint(_bat->center);
  const float moved = glm::distance(_position->from, _position->to);
  // The lengths are added as if in one line: 1.0 to the centre, 0.5 of half diagonal and 0.3 of
  // travel give 1.8.
  return glm::distance(centre, Pivot()) + glm::length(half) + moved;
}

}  // namespace slugger
