/*
 * Merges a tree of rendered objects into one mesh by a depth-first walk that carries the
 * accumulated placement down and appends each mesh it accepts.
 */
#include "platform/render/mesh_baker.h"

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include "platform/mesh/mesh_merge.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/object.h"

namespace slugger {
namespace {

// The parent's placement multiplies from the left, so a vertex passes through its own object's
// matrix first. Skipping an inactive child drops its whole subtree. Only parts that Append accepts
// are counted.
void Walk(const Object& object, const glm::mat4& placement, const Mesh& target, MeshBaker::Options options,
          MeshMerge& merge, int& parts) {
  MeshRenderer* renderer = object.GetComponent<MeshRenderer>();
  MeshFilter* filter = object.GetComponent<MeshFilter>();
  if (renderer != nullptr && filter != nullptr && (options.includeHidden || renderer->Enabled())) {
    const auto& mesh = filter->SharedMesh();
    if (mesh && mesh.get() != &target) {
      const Color& c = renderer->color;
      if (merge.Append(*mesh, placement, glm::vec4(c.r, c.g, c.b, c.a))) ++parts;
    }
  }
  for (const auto& child : object.Children()) {
    if (!options.includeHidden && !child->ActiveSelf()) continue;
    Walk(*child, placement * child->GetTransform().LocalMatrix(), target, options, merge, parts);
  }
}

}  // namespace

int MeshBaker::Bake(const Object& root, Mesh& out, Options options) {
  MeshMerge merge(out);
  int parts = 0;
  // Starting from identity leaves the root's own transform out of the result.
  Walk(root, glm::mat4(1.0f), out, options, merge, parts);
  merge.Finish();
  return parts;
}

}  // namespace slugger
