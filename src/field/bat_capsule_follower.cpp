/*
 * Steers a rigid body after a target by velocity instead of by setting its position. The target
 * comes from SetFollowTarget or the bound field, and until it is set Update does nothing.
 */
#include "field/bat_capsule_follower.h"

#include "field/bat_capsule.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"

namespace slugger {

void BatCapsuleFollower::Bind(Binder<BatCapsuleFollower>& b) {
  b.Field("_batFollower", &BatCapsuleFollower::_batFollower);
  b.Field("_rigidbody", &BatCapsuleFollower::_rigidbody);
  b.Field("_velocity", &BatCapsuleFollower::_velocity);
  b.Field("_sensitivity", &BatCapsuleFollower::_sensitivity);
}

void BatCapsuleFollower::Awake() { _rigidbody = GetObject().GetComponent<Rigidbody>(); }

void BatCapsuleFollower::SetFollowTarget(BatCapsule& capsule) { _batFollower = &capsule; }

void BatCapsuleFollower::Update() {
  const BatCapsule* capsule = _batFollower.Get();
  if (capsule == nullptr) return;
  const Transform& target = capsule->GetTransform();
  GetTransform().SetEulerAngles(target.EulerAngles());
  // The velocity is recomputed from the gap that remains, so it falls as the gap closes: 0.02
  // units times 50 gives 1 unit per second.
  _velocity = (target.Position() - GetTransform().Position()) * _sensitivity;
  if (_rigidbody) _rigidbody->SetVelocity(_velocity);
}

}  // namespace slugger
