// The primitive shapes: their size, that every face points out of the shape and agrees with its normals,
// that round shapes close (their enclosed volume approaches the true one), and the shared cache.
#include "platform/mesh/primitives.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include "platform/mesh/mesh_cache.h"

namespace slugger {
namespace {

using Kind = PrimitiveShape::Kind;
constexpr float PI = std::numbers::pi_v<float>;

// The volume a triangle mesh encloses, positive when its faces point out.
float SignedVolume(const Mesh& mesh) {
  double volume = 0.0;
  for (size_t i = 0; i < mesh.indices.size(); i += 3) {
    const glm::vec3& a = mesh.positions[mesh.indices[i]];
    const glm::vec3& b = mesh.positions[mesh.indices[i + 1]];
    const glm::vec3& c = mesh.positions[mesh.indices[i + 2]];
    // The signed volume of the tetrahedron from the origin to the triangle; (1,0,0), (0,1,0),
    // (0,0,1) gives 1/6. The sum is kept in double so that rounding does not build up over many
    // triangles.
    volume += glm::dot(a, glm::cross(b, c)) / 6.0;
  }
  return static_cast<float>(volume);
}

// Every triangle is non-degenerate, faces away from the shape's centre, and its vertices' normals (unit
// length) lean the same way as its face.
void ExpectFacesOut(const Mesh& mesh) {
  // The loops below index these arrays together, so a mismatch has to stop here. A failed ASSERT
  // leaves only this helper; the calling test carries on with its next check.
  ASSERT_EQ(mesh.normals.size(), mesh.positions.size());
  ASSERT_EQ(mesh.colors.size(), mesh.positions.size());
  ASSERT_EQ(mesh.indices.size() % 3, 0u);
  for (const glm::vec3& normal : mesh.normals) EXPECT_NEAR(glm::length(normal), 1.0f, 1e-5f);
  for (size_t i = 0; i < mesh.indices.size(); i += 3) {
    ASSERT_LT(mesh.indices[i + 2], mesh.positions.size());
    const glm::vec3& a = mesh.positions[mesh.indices[i]];
    const glm::vec3& b = mesh.positions[mesh.indices[i + 1]];
    const glm::vec3& c = mesh.positions[mesh.indices[i + 2]];
    // Perpendicular to the triangle, with twice its area as length, so a length near zero means a
    // degenerate triangle.
    const glm::vec3 face = glm::cross(b - a, c - a);
    ASSERT_GT(glm::length(face), 1e-7f) << "degenerate triangle " << i / 3;
    const glm::vec3 centroid = (a + b + c) / 3.0f;
    // The centroid serves as the outward direction, which holds only for convex shapes around the
    // origin. A shape placed elsewhere would fail even with correct faces.
    EXPECT_GT(glm::dot(face, centroid), 0.0f) << "triangle " << i / 3 << " faces inward";
    for (int k = 0; k < 3; ++k) {
      // Only the same side is required, not equality: on smooth shapes the normals at the corners
      // differ from the facet's own.
      EXPECT_GT(glm::dot(face, mesh.normals[mesh.indices[i + k]]), 0.0f) << "triangle " << i / 3;
    }
  }
}

void ExpectBounds(const Mesh& mesh, const glm::vec3& low, const glm::vec3& high) {
  // The limits start reversed, so the first vertex replaces both. A mesh without vertices keeps
  // them and fails the comparison.
  glm::vec3 min(1e9f), max(-1e9f);
  for (const glm::vec3& p : mesh.positions) {
    min = glm::min(min, p);
    max = glm::max(max, p);
  }
  for (int axis = 0; axis < 3; ++axis) {
    EXPECT_NEAR(min[axis], low[axis], 1e-4f) << "axis " << axis;
    EXPECT_NEAR(max[axis], high[axis], 1e-4f) << "axis " << axis;
  }
}

TEST(Primitives, ClosedShapesFaceOutFitTheirBoundsAndEncloseTheirVolume) {
  struct Case {
    const char* name;
    PrimitiveShape shape;
    size_t triangles;
    glm::vec3 low, high;
    float trueVolume;
    float volumeTolerance;  // a fraction: facets cut inside the curved surface
  };
  // Arguments are positional, and the values a kind does not use are passed as zero or {}.
  auto shape = [](Kind kind, bool smooth, glm::vec3 size, float radius, float height, int segments, int rings) {
    PrimitiveShape s;
    s.kind = kind;
    s.smooth = smooth;
    s.size = size;
    s.radius = radius;
    s.height = height;
    s.segments = segments;
    s.rings = rings;
    return s;
  };
  const float r = 0.5f;
  // Triangle counts follow from the divisions. A sphere of 16 segments and 8 rings has 16
  // triangles at each pole and 32 in each of the 6 bands between, 2 * 16 * 7 = 224 in all; a
  // capsule adds one straight band of 32. A capsule's height includes its caps, so height 3 with
  // radius 0.5 leaves a straight part of 2. Segment counts are multiples of four so that corners
  // can reach the full radius on both x and z; with 10, one axis would get only about 0.476.
  const Case cases[] = {
      {"box", shape(Kind::Box, false, {2, 1, 4}, 0, 0, 0, 0), 12, {-1, -0.5f, -2}, {1, 0.5f, 2}, 8.0f, 1e-5f},
      {"flat sphere",
       shape(Kind::Sphere, false, {}, r, 0, 16, 8),
       2 * 16 * 7,
       {-r, -r, -r},
       {r, r, r},
       4.0f / 3.0f * PI * r * r * r,
       0.1f},
      {"smooth sphere",
       shape(Kind::Sphere, true, {}, r, 0, 16, 8),
       2 * 16 * 7,
       {-r, -r, -r},
       {r, r, r},
       4.0f / 3.0f * PI * r * r * r,
       0.1f},
      {"flat cylinder",
       shape(Kind::Cylinder, false, {}, r, 2, 24, 0),
       24 * 2 + 24 * 2,
       {-r, -1, -r},
       {r, 1, r},
       PI * r * r * 2,
       0.02f},
      {"smooth cylinder",
       shape(Kind::Cylinder, true, {}, r, 2, 24, 0),
       24 * 2 + 24 * 2,
       {-r, -1, -r},
       {r, 1, r},
       PI * r * r * 2,
       0.02f},
      {"flat capsule",
       shape(Kind::Capsule, false, {}, r, 3, 16, 8),
       2 * 16 * 7 + 2 * 16,
       {-r, -1.5f, -r},
       {r, 1.5f, r},
       PI * r * r * 2 + 4.0f / 3.0f * PI * r * r * r,
       0.06f},
      {"smooth capsule",
       shape(Kind::Capsule, true, {}, r, 3, 16, 8),
       2 * 16 * 7 + 2 * 16,
       {-r, -1.5f, -r},
       {r, 1.5f, r},
       PI * r * r * 2 + 4.0f / 3.0f * PI * r * r * r,
       0.06f},
      {"flat cone",
       shape(Kind::Cone, false, {}, r, 1, 24, 0),
       24 + 24,
       {-r, -0.5f, -r},
       {r, 0.5f, r},
       PI * r * r / 3.0f,
       0.02f},
      {"smooth cone",
       shape(Kind::Cone, true, {}, r, 1, 24, 0),
       24 + 24,
       {-r, -0.5f, -r},
       {r, 0.5f, r},
       PI * r * r / 3.0f,
       0.02f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Mesh mesh = MakePrimitive(c.shape, glm::vec4(0.2f, 0.4f, 0.6f, 1.0f));
    EXPECT_EQ(mesh.TriangleCount(), c.triangles);
    ExpectFacesOut(mesh);
    ExpectBounds(mesh, c.low, c.high);
    const float volume = SignedVolume(mesh);
    EXPECT_GT(volume, 0.0f);
    EXPECT_LE(volume, c.trueVolume * (1.0f + 1e-4f));  // facets lie inside the true surface
    // The tolerance depends on how coarse the shape is. A 24-sided polygon covers about 3.106 r²
    // instead of 3.142 r², roughly 1.1% less, which fits the 2% allowed for cylinders and cones.
    EXPECT_NEAR(volume, c.trueVolume, c.trueVolume * c.volumeTolerance);
    for (const glm::vec4& color : mesh.colors) EXPECT_EQ(color, glm::vec4(0.2f, 0.4f, 0.6f, 1.0f));
  }
}

TEST(Primitives, SmoothRoundShapesShareNormalsThatPointAwayFromTheAxis) {
  PrimitiveShape sphere;
  sphere.kind = Kind::Sphere;
  sphere.smooth = true;
  sphere.radius = 2.0f;
  const Mesh mesh = MakePrimitive(sphere);
  // On a smooth sphere every normal is the direction from the centre.
  for (size_t i = 0; i < mesh.positions.size(); ++i) {
    EXPECT_NEAR(glm::dot(mesh.normals[i], glm::normalize(mesh.positions[i])), 1.0f, 1e-4f);
  }
  // Differs from the smooth sphere in this one flag, so the counts below can be compared directly.
  PrimitiveShape flat = sphere;
  flat.smooth = false;
  // Faceted: each facet has its own corners, so many more vertices for the same triangles.
  const Mesh faceted = MakePrimitive(flat);
  EXPECT_EQ(faceted.TriangleCount(), mesh.TriangleCount());
  EXPECT_GT(faceted.VertexCount(), mesh.VertexCount());
}

TEST(Primitives, PlaneFacesUpAcrossItsExtents) {
  PrimitiveShape plane;
  plane.kind = Kind::Plane;
  // The y value has no effect on a plane: the bounds below are flat at 0, with half of 10 and half
  // of 4 on each side.
  plane.size = {10.0f, 3.0f, 4.0f};
  const Mesh mesh = MakePrimitive(plane);
  EXPECT_EQ(mesh.TriangleCount(), 2u);
  ExpectBounds(mesh, {-5, 0, -2}, {5, 0, 2});
  for (size_t i = 0; i < mesh.indices.size(); i += 3) {
    // ExpectFacesOut cannot be used here: the plane passes through the origin, so its centroids
    // give no outward direction. The winding is checked against +y instead.
    const glm::vec3 face = glm::cross(mesh.positions[mesh.indices[i + 1]] - mesh.positions[mesh.indices[i]],
                                      mesh.positions[mesh.indices[i + 2]] - mesh.positions[mesh.indices[i]]);
    EXPECT_GT(face.y, 0.0f);
  }
  for (const glm::vec3& normal : mesh.normals) EXPECT_EQ(normal, glm::vec3(0, 1, 0));
}

TEST(Primitives, OutOfRangeValuesAreBroughtIntoRange) {
  PrimitiveShape odd;
  odd.kind = Kind::Capsule;
  odd.radius = -1.0f;    // its magnitude
  odd.height = 0.5f;     // shorter than its caps: as tall as it is wide
  odd.segments = 1;      // too few to close
  odd.rings = 100000;    // more than the look ever needs
  odd.size = {7, 7, 7};  // unused by a capsule
  const PrimitiveShape normal = Normalized(odd);
  EXPECT_EQ(normal.radius, 1.0f);
  // The height is raised to twice the corrected radius, 2 * 1, which leaves two caps and no
  // straight part.
  EXPECT_EQ(normal.height, 2.0f);
  EXPECT_EQ(normal.segments, PrimitiveShape::MIN_SEGMENTS);
  EXPECT_EQ(normal.rings, PrimitiveShape::MAX_DIVISIONS);
  // An unused field is reset to a fixed value, so capsules that differ only in it normalize to the
  // same shape.
  EXPECT_EQ(normal.size, glm::vec3(1.0f));
  // Built from the raw shape, not the normalized one, to show that MakePrimitive corrects its
  // input itself.
  const Mesh mesh = MakePrimitive(odd);
  ExpectFacesOut(mesh);
  float low = 0.0f, high = 0.0f;
  for (const glm::vec3& p : mesh.positions) {
    // Distance from the y axis. Corners may touch the radius but not pass it, even with the fewest
    // segments.
    EXPECT_LE(glm::length(glm::vec2(p.x, p.z)), 1.0f + 1e-5f);
    low = std::min(low, p.y);
    high = std::max(high, p.y);
  }
  EXPECT_NEAR(low, -1.0f, 1e-5f);
  EXPECT_NEAR(high, 1.0f, 1e-5f);

  PrimitiveShape notANumber;
  notANumber.kind = Kind::Box;
  notANumber.size = {NAN, 1.0f, -2.0f};
  // NaN becomes 0 and -2 its magnitude. NaN never equals anything, so this comparison would also
  // fail if one were left in.
  EXPECT_EQ(Normalized(notANumber).size, glm::vec3(0.0f, 1.0f, 2.0f));
}

TEST(MeshCache, BuildsEachShapeOnceAndSharesIt) {
  // A cache of its own rather than the shared one, so Size() counts only the shapes requested
  // here.
  MeshCache cache;
  PrimitiveShape a;
  a.kind = Kind::Box;
  a.size = {1, 2, 3};
  PrimitiveShape same = a;
  same.radius = 9.0f;  // unused by a box: the same mesh
  same.segments = 40;
  PrimitiveShape other = a;
  other.size = {1, 2, 4};
  const auto first = cache.Get(a);
  // Compares pointers: the very same mesh must come back, not an equal copy.
  EXPECT_EQ(cache.Get(same), first);
  EXPECT_NE(cache.Get(other), first);
  EXPECT_EQ(cache.Size(), 2u);
  EXPECT_EQ(first->TriangleCount(), 12u);
  // Cached meshes are white, so multiplying a tint into them yields the tint itself and one mesh
  // can serve parts of different colours.
  for (const glm::vec4& color : first->colors) EXPECT_EQ(color, glm::vec4(1.0f));
}

}  // namespace
}  // namespace slugger
