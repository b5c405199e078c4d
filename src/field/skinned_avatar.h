// SkinnedAvatar: a still spectator showing the last pose baked by the animated model it follows; every
// spectator following that model shares its mesh.
#pragma once

#include "platform/scene/binder.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace slugger {

class AvatarUpdater;
class MeshFilter;
class MeshRenderer;

class SkinnedAvatar : public Component {
 public:
  Ref<AvatarUpdater> preferencedAvatar;
  Ref<MeshFilter> meshFilter;
  Ref<MeshRenderer> meshRenderer;

  // Fields "preferencedAvatar", "meshFilter", "meshRenderer".
  static void Bind(Binder<SkinnedAvatar>& b);

  // Registers with `preferencedAvatar`; without one the figure keeps its own mesh (logged).
  void Start() override;
};

}  // namespace slugger
