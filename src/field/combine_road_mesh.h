// CombineRoadMesh: merges the many mesh parts beneath a piece of stadium dressing into one mesh, drawn by
// its own object in a single draw, and hides the parts. It acts once, when first active.
#pragma once

#include <memory>

#include "platform/mesh/mesh.h"
#include "platform/scene/binder.h"
#include "platform/scene/component.h"

namespace slugger {

class CombineRoadMesh : public Component {
 public:
  static void Bind(Binder<CombineRoadMesh>& b);

  // Needs a MeshFilter and a MeshRenderer on its own object; without them (logged) the parts stay as they
  // are. The parts' renderers are disabled, so their colliders and other behaviour stay.
  void Start() override;

  // The merged mesh, once made.
  const std::shared_ptr<Mesh>& Combined() const { return _combined; }

 private:
  std::shared_ptr<Mesh> _combined;
};

}  // namespace slugger
