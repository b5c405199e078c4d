// SwingCurve: the bat's pose as a function of game time since the tap. The batter's three bat tweens
// set off TAP_TO_TWEENS after the tap and are read at any instant (not stepped frame by frame), so the
// pose of the bat's collider and the bat's yaw are known exactly between two frames: the ball finds where
// its probes cross the sweep, and the yaw read for the hit is the one at that instant.
//
// Before the tweens set off the bat rests where the scene has it. The curve refers to the scene's
// objects and is made afresh when needed (Player::Curve); it holds nothing across frames. Main thread only.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace slugger {

class BoxCollider;
class Object;
class TweenPosition;
class TweenRotation;

class SwingCurve {
 public:
  // The bat's box at an instant: the collider's space in the world, and the box in that space.
  struct Box {
    glm::mat4 toLocal{1.0f};  // world to the collider's own space
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};
  };

  // The curve of the tweens and the collider below them; none when the collider does not hang below the
  // position tween's object or the chain between them is deeper than MAX_CHAIN.
  static std::optional<SwingCurve> Make(const TweenRotation& yaw, const TweenRotation& tilt,
                                        const TweenPosition& position, const BoxCollider& bat);

  // Game ticks from the tap to the tweens setting off.
  static int64_t LeadTicks();
  // Ticks from the tweens setting off to their end (the longest of the three).
  int64_t SwingTicks() const;

  // The pose `sinceTap` ticks after a tap (negative: no swing has set off, the bat at rest).
  Box BoxAt(int64_t sinceTap) const;
  // The yaw read for the hit (the yaw tween's y, in degrees) `sinceTap` after a tap.
  float YawAt(int64_t sinceTap) const;
  // The first tick after the tap at which the yaw has reached `degrees` on its way; none when the swing
  // never gets there.
  std::optional<int64_t> SinceTapAtYaw(float degrees) const;
  // The point the bat turns about, in the world (the yaw tween's object, where it rests).
  glm::vec3 Pivot() const;
  // How far from the pivot any part of the box can reach.
  float Reach() const;

 private:
  static constexpr size_t MAX_CHAIN = 8;
  SwingCurve() = default;

  const TweenRotation* _yaw = nullptr;
  const TweenRotation* _tilt = nullptr;
  const TweenPosition* _position = nullptr;
  const BoxCollider* _bat = nullptr;
  // From the collider's object up to the position tween's object.
  std::array<const Object*, MAX_CHAIN> _chain{};
  size_t _chainLength = 0;
};

}  // namespace slugger
