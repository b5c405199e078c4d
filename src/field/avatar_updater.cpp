/*
 * Animates one spectator figure, bakes its pose into a mesh and lends that mesh to other avatars,
 * so several can be drawn from one animation. After the settle time the animator is switched off
 * and baking stops, leaving the last pose in place. A home run starts both again for the cheer,
 * and RandomIdle then begins a new settle time.
 */
#include "field/avatar_updater.h"

#include "core/delay_extension.h"
#include "field/skinned_avatar.h"
#include "game/game_manager.h"
#include "platform/anim/animator.h"
#include "platform/log/log.h"
#include "platform/render/mesh_baker.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/text/text_format.h"

namespace slugger {

void AvatarUpdater::Bind(Binder<AvatarUpdater>& b) {
  b.RequiredField("skinnedMesh", &AvatarUpdater::skinnedMesh);
  b.Field("animator", &AvatarUpdater::animator);
  b.Field("IsHomeRun", &AvatarUpdater::IsHomeRun);
  b.Field("delayPose", &AvatarUpdater::delayPose);
}

// Must have run before RegisterSkinedMesh hands the mesh out; an avatar registered earlier would
// be given a null one.
void AvatarUpdater::Awake() { baked = std::make_shared<Mesh>(); }

void AvatarUpdater::Start() {
  if (!animator) Log::Warning("AvatarUpdater \"" + GetObject().Path() + "\": no animator; the pose never changes");
  RandomIdle();
  GameManager* manager = GameManager::Instance();
  if (manager == nullptr) {
    Log::Info("AvatarUpdater: no GameManager; the spectator does not cheer home runs");
    return;
  }
  manager->OnHomeRun().Subscribe(this, &AvatarUpdater::HomeRun);
  // Kept so that OnDestroy unsubscribes from this same manager, or does nothing when it is gone.
  _gameManager = Ref<GameManager>(manager);
}

void AvatarUpdater::OnDestroy() {
  if (GameManager* manager = _gameManager.Get()) manager->OnHomeRun().Unsubscribe(this, &AvatarUpdater::HomeRun);
}

void AvatarUpdater::LateUpdate() {
  delayPose += GetEngine().Clock().DeltaTime();
  if (!IsHomeRun && delayPose > POSE_SETTLE) {
    if (Animator* anim = animator.Get()) anim->SetEnabled(false);
    return;
  }
  // The same mesh object is refilled on each awake frame, so the avatars that were given it change
  // with it.
  if (const Object* figure = skinnedMesh.Get()) MeshBaker::Bake(*figure, *baked);
}

void AvatarUpdater::HomeRun() {
  IsHomeRun = true;
  if (Animator* anim = animator.Get()) {
    anim->SetEnabled(true);
    anim->speed = HOME_RUN_SPEED;
    anim->SetTrigger(std::string(HOME_RUN_TRIGGER));
  }
  StartSequence(DelayExtension::DelayMethod(*this, HOME_RUN_TIME, [this] {
    IsHomeRun = false;
    // Also resets delayPose, which kept growing during the cheer; without that, the next
    // LateUpdate could switch the animator off in the middle of the cheering pose.
    RandomIdle();
  }));
}

void AvatarUpdater::RandomIdle() {
  GameRandom& random = GetEngine().Random();
  const int k = random.Range(0, IDLE_VARIANTS);
  // Both draws are made even without an animator, so the shared random sequence does not depend on
  // whether there is one.
  const float speed = random.Range(IDLE_MIN_SPEED, IDLE_MAX_SPEED);
  if (Animator* anim = animator.Get()) {
    // For 0 no trigger is set, and the animator goes on from the state it is in.
    if (k >= 1) anim->SetTrigger(FormatText(IDLE_TRIGGER, k));
    anim->speed = speed;
  }
  delayPose = 0.0f;
}

void AvatarUpdater::RegisterSkinedMesh(SkinnedAvatar& avatar) {
  MeshFilter* filter = avatar.meshFilter.Get();
  if (filter == nullptr) {
    Log::Warning("AvatarUpdater: SkinnedAvatar \"" + avatar.GetObject().Path() + "\" has no mesh filter");
    return;
  }
  filter->SetMesh(baked);
  MeshRenderer* renderer = avatar.meshRenderer.Get();
  const Object* figure = skinnedMesh.Get();
  const MeshRenderer* look = figure ? figure->GetComponentInChildren<MeshRenderer>(true) : nullptr;
  // The mesh is already set at this point, so leaving here only means that the look is not copied
  // from the figure.
  if (renderer == nullptr || look == nullptr) return;
  // The baked vertices already carry each part's tint, so the shared mesh is drawn untinted; lighting and
  // shadows follow the animated figure.
  renderer->color = Color{1.0f, 1.0f, 1.0f, 1.0f};
  renderer->receiveLight = look->receiveLight;
  renderer->shadowSet = look->shadowSet;
}

}  // namespace slugger
