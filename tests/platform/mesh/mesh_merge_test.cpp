// Merging meshes under placements: positions and normals follow each part's placement (mirrored and
// flattened placements included), tints multiply, bad parts are refused, and merging again reuses storage.
#include "platform/mesh/mesh_merge.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/log/log.h"
#include "platform/mesh/primitives.h"

namespace slugger {
namespace {

// Adds up the signed tetrahedra between the origin and each triangle. On a closed mesh the parts
// outside the surface cancel, and the sum is negative when the faces point inward.
float SignedVolume(const Mesh& mesh) {
  double volume = 0.0;
  for (size_t i = 0; i < mesh.indices.size(); i += 3) {
    volume += glm::dot(mesh.positions[mesh.indices[i]],
                       glm::cross(mesh.positions[mesh.indices[i + 1]], mesh.positions[mesh.indices[i + 2]])) /
              6.0;
  }
  return static_cast<float>(volume);
}

Mesh UnitBox() {
  PrimitiveShape box;
  box.kind = PrimitiveShape::Kind::Box;
  return MakePrimitive(box, glm::vec4(0.5f, 1.0f, 1.0f, 1.0f));
}

TEST(MeshMerge, PartsLandWhereTheirPlacementsPutThem) {
  const Mesh box = UnitBox();
  struct Case {
    const char* name;
    glm::mat4 placement;
    float volume;
  };
  const glm::mat4 I(1.0f);
  // Each volume is the product of the scale factors without its sign: 2 * 3 * 4 = 24 for the
  // stretched box, and |-1 * 2 * 1| = 2 for the mirrored one.
  const Case cases[] = {
      {"moved", glm::translate(I, {10, 0, 0}), 1.0f},
      {"turned and stretched", glm::scale(glm::rotate(glm::translate(I, {0, 5, 0}), 0.7f, {0, 1, 1}), {2, 3, 4}),
       24.0f},
      {"mirrored", glm::scale(glm::translate(I, {0, 0, -8}), {-1, 2, 1}), 2.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Mesh merged;
    MeshMerge merge(merged);
    ASSERT_TRUE(merge.Append(box, c.placement, glm::vec4(1.0f, 0.5f, 0.25f, 1.0f)));
    merge.Finish();
    ASSERT_EQ(merged.VertexCount(), box.VertexCount());
    ASSERT_EQ(merged.TriangleCount(), box.TriangleCount());
    for (size_t i = 0; i < box.VertexCount(); ++i) {
      const glm::vec3 expected(c.placement * glm::vec4(box.positions[i], 1.0f));
      EXPECT_NEAR(glm::distance(merged.positions[i], expected), 0.0f, 1e-5f);
      EXPECT_NEAR(glm::length(merged.normals[i]), 1.0f, 1e-5f);
      // Box colour times tint, channel by channel: 0.5 * 1, 1 * 0.5, 1 * 0.25. These values are
      // exact in binary, so plain equality holds.
      EXPECT_EQ(merged.colors[i], glm::vec4(0.5f, 0.5f, 0.25f, 1.0f));
    }
    // Faces still point out (a positive volume of the placed size), and every normal is perpendicular to
    // the placed faces it belongs to.
    const glm::vec3 centre(c.placement * glm::vec4(0, 0, 0, 1));
    // Moving a closed mesh does not change its volume, but measuring around its own centre keeps
    // the terms small and the rounding error within the tolerance.
    Mesh centred = merged;
    for (glm::vec3& p : centred.positions) p -= centre;
    EXPECT_NEAR(SignedVolume(centred), c.volume, 1e-3f);
    for (size_t i = 0; i < merged.indices.size(); i += 3) {
      const glm::vec3 a = merged.positions[merged.indices[i]];
      const glm::vec3 face = glm::normalize(
          glm::cross(merged.positions[merged.indices[i + 1]] - a, merged.positions[merged.indices[i + 2]] - a));
      // Mirroring reverses the winding of a triangle, so the merge has to swap its index order;
      // otherwise this product would be -1 for the mirrored box.
      EXPECT_NEAR(glm::dot(face, merged.normals[merged.indices[i]]), 1.0f, 1e-4f);
    }
  }
}

TEST(MeshMerge, ManyPartsAppendWithOffsetIndicesAndReuseTheTargetStorage) {
  const Mesh box = UnitBox();
  Mesh merged;
  {
    MeshMerge merge(merged);
    for (int i = 0; i < 3; ++i) merge.Append(box, glm::translate(glm::mat4(1.0f), {3.0f * i, 0, 0}));
    merge.Finish();
  }
  ASSERT_EQ(merged.VertexCount(), 3 * box.VertexCount());
  for (size_t i = 0; i < merged.indices.size(); ++i) {
    const size_t part = i / box.indices.size();
    // Indices are shifted by the vertices of the parts before them: index k of the third box
    // becomes k + 2 * VertexCount().
    EXPECT_EQ(merged.indices[i], box.indices[i % box.indices.size()] + part * box.VertexCount());
  }
  // The revision counts merges, not parts: three appends raise it by one.
  EXPECT_EQ(merged.revision, 1u);

  // Taken before the second merge, which needs exactly as much room as the first, so the arrays
  // have no reason to move.
  const glm::vec3* storage = merged.positions.data();
  {
    MeshMerge again(merged);
    for (int i = 0; i < 3; ++i) again.Append(box, glm::translate(glm::mat4(1.0f), {0, 3.0f * i, 0}));
    again.Finish();
  }
  EXPECT_EQ(merged.positions.data(), storage);  // rewritten in place, as a pose baked every frame is
  // Still three boxes, not six: a new merge into the same target replaces the earlier contents.
  EXPECT_EQ(merged.VertexCount(), 3 * box.VertexCount());
  EXPECT_EQ(merged.revision, 2u);
}

TEST(MeshMerge, FlattenedPartKeepsUnitNormals) {
  // A part scaled to nothing along y (a figure hidden by scale 0, a squashed pop) has no inverse.
  const Mesh box = UnitBox();
  Mesh merged;
  MeshMerge merge(merged);
  ASSERT_TRUE(merge.Append(box, glm::scale(glm::mat4(1.0f), {1, 0, 1})));
  for (const glm::vec3& normal : merged.normals) {
    // The side faces collapse to zero area here, so their normals cannot be recovered from the
    // placed triangles and must still come out finite.
    EXPECT_TRUE(std::isfinite(normal.x) && std::isfinite(normal.y) && std::isfinite(normal.z));
    EXPECT_NEAR(glm::length(normal), 1.0f, 1e-5f);
  }
}

TEST(MeshMerge, RefusesPartsWhoseArraysDisagree) {
  const Mesh box = UnitBox();
  Mesh shortNormals = box;
  shortNormals.normals.pop_back();
  Mesh wildIndex = box;
  // The smallest invalid index, one past the last vertex.
  wildIndex.indices[4] = static_cast<uint32_t>(box.VertexCount());
  Mesh partialTriangle = box;
  // Leaves a count that is not a multiple of three.
  partialTriangle.indices.pop_back();
  for (const Mesh* bad : {&shortNormals, &wildIndex, &partialTriangle}) {
    // A fresh capture for each bad mesh, so a message from an earlier round cannot satisfy the
    // check.
    Log::Capture log;
    Mesh merged;
    MeshMerge merge(merged);
    // The good part goes in first, so a refusal that had already copied some of the bad part would
    // show in the sizes below.
    ASSERT_TRUE(merge.Append(box, glm::mat4(1.0f)));
    EXPECT_FALSE(merge.Append(*bad, glm::mat4(1.0f)));
    EXPECT_TRUE(log.Contains("is skipped"));
    EXPECT_EQ(merged.VertexCount(), box.VertexCount());  // the good part stays, whole
    EXPECT_EQ(merged.indices.size(), box.indices.size());
  }
}

}  // namespace
}  // namespace slugger
