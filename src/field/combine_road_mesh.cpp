#include "field/combine_road_mesh.h"

#include <vector>

#include "platform/log/log.h"
#include "platform/render/mesh_baker.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/object.h"

namespace slugger {

void CombineRoadMesh::Bind(Binder<CombineRoadMesh>& /*b*/) {}

void CombineRoadMesh::Start() {
  Object& self = GetObject();
  MeshFilter* holder = self.GetComponent<MeshFilter>();
  MeshRenderer* own = self.GetComponent<MeshRenderer>();
  if (holder == nullptr || own == nullptr) {
    Log::Warning("CombineRoadMesh \"" + self.Path() +
                 "\": needs a MeshFilter and a MeshRenderer; parts left as they are");
    return;
  }
  std::vector<MeshRenderer*> parts;
  for (const auto& child : self.Children()) child->GetComponentsInChildren(parts);
  if (parts.empty()) {
    Log::Warning("CombineRoadMesh \"" + self.Path() + "\": no mesh parts to merge");
    return;
  }

  _combined = std::make_shared<Mesh>();
  // The holder shows the new mesh first, so the bake skips it and takes only the parts.
  holder->SetMesh(_combined);
  MeshBaker::Bake(self, *_combined);

  // The parts' tints are baked into the vertices; the merged mesh takes the first part's lighting and shadows.
  const MeshRenderer& first = *parts.front();
  own->color = Color{1.0f, 1.0f, 1.0f, 1.0f};
  own->receiveLight = first.receiveLight;
  own->shadowSet = first.shadowSet;
  for (MeshRenderer* part : parts) part->SetEnabled(false);
  own->SetEnabled(true);
  self.SetActive(true);
}

}  // namespace slugger
