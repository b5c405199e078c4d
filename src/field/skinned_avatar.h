// SkinnedAvatar: a static spectator that shows whatever pose its animated model last baked, sharing that
// model's mesh with every other spectator that follows it.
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
