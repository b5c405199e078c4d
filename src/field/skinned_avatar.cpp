/*
 * Registers a spectator once, at start, with the animated model it names; no mesh is copied here,
 * so the pose is left to the AvatarUpdater.
 */
#include "field/skinned_avatar.h"

#include "field/avatar_updater.h"
#include "platform/log/log.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/object.h"

namespace slugger {

void SkinnedAvatar::Bind(Binder<SkinnedAvatar>& b) {
  b.RequiredField("preferencedAvatar", &SkinnedAvatar::preferencedAvatar);
  b.RequiredField("meshFilter", &SkinnedAvatar::meshFilter);
  b.Field("meshRenderer", &SkinnedAvatar::meshRenderer);
}

void SkinnedAvatar::Start() {
  AvatarUpdater* avatar = preferencedAvatar.Get();
  if (avatar == nullptr) {
    Log::Warning("SkinnedAvatar \"" + GetObject().Path() + "\": no animated model to follow");
    return;
  }
  // Passing the whole component gives the updater access to its public meshFilter and
  // meshRenderer.
  avatar->RegisterSkinedMesh(*this);
}

}  // namespace slugger
