// BatCapsuleFollower: the rigid body that stands in for the animated bat. Each frame it copies the
// capsule's world rotation and sets a velocity that would reach the capsule within 1/_sensitivity
// seconds: the body stays close behind the bat, and what it strikes feels the bat's true speed.
// With no capsule (never set, or destroyed) or no body it does not move. Main thread only.
#pragma once

#include <glm/vec3.hpp>

#include "platform/scene/binder.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace slugger {

class BatCapsule;
class Rigidbody;

class BatCapsuleFollower : public Component {
 public:
  Ref<BatCapsule> _batFollower;
  Ref<Rigidbody> _rigidbody;
  glm::vec3 _velocity{0.0f};
  float _sensitivity = 50.0f;

  // Fields "_batFollower", "_rigidbody", "_velocity", "_sensitivity".
  static void Bind(Binder<BatCapsuleFollower>& b);

  // Takes the object's own rigid body.
  void Awake() override;
  void Update() override;

  void SetFollowTarget(BatCapsule& capsule);
};

}  // namespace slugger
