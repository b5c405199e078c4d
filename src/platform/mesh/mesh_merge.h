// MeshMerge: appends meshes, each under its own placement and tint, into one mesh: the static geometry
// of a stadium or a city pattern becomes a few draws, and a figure's parts at one pose become the baked
// mesh many figures share. Merging into a mesh that was merged before reuses its storage.
#pragma once

#include <cstddef>

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include "platform/mesh/mesh.h"

namespace slugger {

class MeshMerge {
 public:
  // Merges into `target`, which is emptied first (its storage is kept).
  explicit MeshMerge(Mesh& target);
  MeshMerge(const MeshMerge&) = delete;
  MeshMerge& operator=(const MeshMerge&) = delete;

  void Reserve(size_t vertices, size_t indices);
  // Appends `part` with its positions placed by `transform`, its normals turned with it (and kept unit
  // length and outward under scaling and mirroring: a mirrored part has its triangles rewound) and its
  // colours multiplied by `tint`. A part whose arrays disagree in length, or whose indices point past its
  // vertices, is skipped with a log line: false.
  bool Append(const Mesh& part, const glm::mat4& transform, const glm::vec4& tint = glm::vec4(1.0f));
  // Marks the target as rewritten (its revision steps) so a renderer re-uploads it.
  void Finish();

 private:
  Mesh& _target;
};

}  // namespace slugger
