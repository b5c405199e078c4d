// BatCapsuleFollower: the bat's physical twin. Every frame it turns to its capsule's world rotation and
// gives its rigid body the velocity that closes the gap to the capsule in 1/_sensitivity seconds, so it
// trails the animated bat closely while carrying the bat's real speed into collisions.
// Without a capsule (none set, or destroyed) or a body it stays where it is. Main thread only.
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
