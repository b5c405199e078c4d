/*
 * Places the follower template once at start, checks that the copy has the needed component, and
 * ties the two together. The reference is kept only after every check has passed.
 */
#include "field/bat_capsule.h"

#include "field/bat_capsule_follower.h"
#include "platform/assets/asset_loader.h"
#include "platform/log/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"

namespace slugger {

void BatCapsule::Bind(Binder<BatCapsule>& b) { b.Field("batFollowerPrefab", &BatCapsule::batFollowerPrefab); }

void BatCapsule::Start() { SpawnBatCapsuleFollower(); }

void BatCapsule::SpawnBatCapsuleFollower() {
  Object* copy = AssetLoader::PlaceTemplate(GetEngine(), batFollowerPrefab, nullptr, "BatCapsule");
  BatCapsuleFollower* follower = copy != nullptr ? copy->GetComponent<BatCapsuleFollower>() : nullptr;
  if (follower == nullptr) {
    Log::Error("BatCapsule: the follower template \"" + batFollowerPrefab +
               "\" gave no BatCapsuleFollower; the bat has no physical twin");
    // The copy was already placed in the scene, so it is destroyed rather than left there without
    // a target.
    if (copy != nullptr) GetEngine().Destroy(*copy);
    return;
  }
  // Moving the copy onto the capsule starts the chase with no gap.
  copy->GetTransform().SetPosition(GetTransform().Position());
  follower->SetFollowTarget(*this);
  _follower = follower;
}

}  // namespace slugger
