/*
 * Places the parts of a figure by multiplying local matrices along the parent chain, and merges
 * their meshes into one. AddPart accepts only a parent that is already stored, and both the walk
 * up the chain in PartMatrix and the single forward pass in Bake rest on that order.
 */
#include "platform/mesh/figure.h"

#include <string>
#include <utility>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/log/log.h"
#include "platform/mesh/mesh_merge.h"

namespace slugger {
namespace {

// Applied to a point from right to left: scale, then rotation, then position. Children inherit all
// three.
glm::mat4 LocalMatrix(const Figure::Part& part) {
  return glm::scale(glm::translate(glm::mat4(1.0f), part.position) * glm::mat4_cast(part.rotation), part.scale);
}

}  // namespace

int Figure::AddPart(Part part) {
  if (part.parent != NO_PARENT && (part.parent < 0 || part.parent >= PartCount())) {
    Log::Error("Figure: the part \"" + part.name + "\" names parent " + std::to_string(part.parent) +
               ", which is not an earlier part; it is placed in the figure's space");
    part.parent = NO_PARENT;
  }
  _parts.push_back(std::move(part));
  return PartCount() - 1;
}

int Figure::FindPart(const std::string& name) const {
  for (int i = 0; i < PartCount(); ++i) {
    if (_parts[static_cast<size_t>(i)].name == name) return i;
  }
  return -1;
}

glm::mat4 Figure::PartMatrix(int index) const {
  glm::mat4 matrix(1.0f);
  // Each ancestor multiplies on the left: for a hand on an arm on a body the result is body * arm
  // * hand. NO_PARENT as the index gives the identity.
  for (int i = index; i != NO_PARENT; i = _parts[static_cast<size_t>(i)].parent) {
    matrix = LocalMatrix(_parts[static_cast<size_t>(i)]) * matrix;
  }
  return matrix;
}

void Figure::Bake(Mesh& out) const {
  // Parents come before their children, so one pass in order places every part.
  _matrices.resize(_parts.size());
  size_t vertices = 0;
  size_t indices = 0;
  for (size_t i = 0; i < _parts.size(); ++i) {
    const Part& part = _parts[i];
    const glm::mat4 local = LocalMatrix(part);
    _matrices[i] = part.parent == NO_PARENT ? local : _matrices[static_cast<size_t>(part.parent)] * local;
    if (part.mesh) {
      vertices += part.mesh->VertexCount();
      indices += part.mesh->indices.size();
    }
  }
  // This empties `out`, so `out` must not be a mesh that one of the parts uses.
  MeshMerge merge(out);
  merge.Reserve(vertices, indices);
  for (size_t i = 0; i < _parts.size(); ++i) {
    if (_parts[i].mesh) merge.Append(*_parts[i].mesh, _matrices[i], _parts[i].tint);
  }
  merge.Finish();
}

}  // namespace slugger
