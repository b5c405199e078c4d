// BatCapsule: marks the swinging bat's capsule and gives it a physical twin. When first active it places
// its follower (a template with a rigid body and a collider) at the top of the scene, where the follower
// chases the capsule with a real velocity, so that balls touching the bat are pushed as by a moving body
// rather than by a shape that jumps from frame to frame.
// A missing or wrong follower template is logged and the bat swings without a twin. Main thread only.
#pragma once

#include <string>

#include "platform/scene/binder.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace slugger {

class BatCapsuleFollower;

class BatCapsule : public Component {
 public:
  // Scene-supplied: the follower template's resource path.
  std::string batFollowerPrefab;

  // Field "batFollowerPrefab".
  static void Bind(Binder<BatCapsule>& b);

  void Start() override;

  // The follower placed for this capsule, or null.
  BatCapsuleFollower* Follower() const { return _follower.Get(); }

 private:
  void SpawnBatCapsuleFollower();

  Ref<BatCapsuleFollower> _follower;
};

}  // namespace slugger
