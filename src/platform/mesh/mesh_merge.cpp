#include "platform/mesh/mesh_merge.h"

#include <cmath>
#include <limits>
#include <string>

#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>

#include "platform/log/log.h"

namespace slugger {
namespace {

// The cofactor matrix turns normals the way the surface turns: it is det × inverse-transpose, so unlike
// the inverse it exists for a part flattened to zero thickness.
glm::mat3 Cofactor(const glm::mat3& m) {
  return glm::mat3(glm::cross(m[1], m[2]), glm::cross(m[2], m[0]), glm::cross(m[0], m[1]));
}

}  // namespace

MeshMerge::MeshMerge(Mesh& target) : _target(target) {
  _target.positions.clear();
  _target.normals.clear();
  _target.colors.clear();
  _target.indices.clear();
}

void MeshMerge::Reserve(size_t vertices, size_t indices) {
  _target.positions.reserve(vertices);
  _target.normals.reserve(vertices);
  _target.colors.reserve(vertices);
  _target.indices.reserve(indices);
}

bool MeshMerge::Append(const Mesh& part, const glm::mat4& transform, const glm::vec4& tint) {
  const size_t count = part.positions.size();
  if (part.normals.size() != count || part.colors.size() != count || part.indices.size() % 3 != 0) {
    Log::Error("MeshMerge: a part with " + std::to_string(count) + " positions, " +
               std::to_string(part.normals.size()) + " normals, " + std::to_string(part.colors.size()) +
               " colours and " + std::to_string(part.indices.size()) + " indices is skipped");
    return false;
  }
  for (const uint32_t index : part.indices) {
    if (index >= count) {
      Log::Error("MeshMerge: a part with an index past its " + std::to_string(count) + " vertices is skipped");
      return false;
    }
  }
  const size_t base = _target.positions.size();
  if (base + count > std::numeric_limits<uint32_t>::max()) {
    Log::Error("MeshMerge: a part would take the merged mesh past 32-bit indices and is skipped");
    return false;
  }

  const glm::mat3 linear(transform);
  const float determinant = glm::determinant(linear);
  const glm::mat3 normalMatrix = Cofactor(linear) * (determinant < 0.0f ? -1.0f : 1.0f);
  _target.positions.resize(base + count);
  _target.normals.resize(base + count);
  _target.colors.resize(base + count);
  glm::vec3* positions = _target.positions.data() + base;
  glm::vec3* normals = _target.normals.data() + base;
  glm::vec4* colors = _target.colors.data() + base;
  const glm::mat3 linearPart(transform);
  const glm::vec3 offsetPart(transform[3]);
  for (size_t i = 0; i < count; ++i) {
    positions[i] = linearPart * part.positions[i] + offsetPart;
    const glm::vec3 turned = normalMatrix * part.normals[i];
    const float length = glm::length(turned);
    // A part squashed to a line or a point has no surface direction left: it keeps its own normals.
    normals[i] = length > 1e-12f && std::isfinite(length) ? turned / length : part.normals[i];
    colors[i] = part.colors[i] * tint;
  }
  // A mirroring placement turns the winding inside out; swapping two corners keeps each face's front out.
  const bool mirrored = determinant < 0.0f;
  const uint32_t offset = static_cast<uint32_t>(base);
  const size_t firstIndex = _target.indices.size();
  _target.indices.resize(firstIndex + part.indices.size());
  uint32_t* indices = _target.indices.data() + firstIndex;
  for (size_t i = 0; i < part.indices.size(); i += 3) {
    indices[i] = part.indices[i] + offset;
    indices[i + 1] = part.indices[mirrored ? i + 2 : i + 1] + offset;
    indices[i + 2] = part.indices[mirrored ? i + 1 : i + 2] + offset;
  }
  return true;
}

void MeshMerge::Finish() { ++_target.revision; }

}  // namespace slugger
