/*
 * Builds boxes, planes, spheres, capsules, cylinders and cones as indexed triangles centred on the
 * origin. MakePrimitive first passes the shape through Normalized, so the builder sees only
 * finite, non-negative sizes and clamped division counts. Boxes and planes are made of quads; a
 * round shape is an outline, listed from bottom to top, that Revolve sweeps around the y axis,
 * with Cap closing the flat ends of cylinders and cones.
 */
#include "platform/mesh/primitives.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

namespace slugger {
namespace {

// Drops the sign and turns NaN or infinity into 0. A NaN would also break the ordering of a map
// keyed by these values, as the one in MeshCache is.
float Magnitude(float value) { return std::isfinite(value) ? std::fabs(value) : 0.0f; }

int Divisions(int value, int least) { return std::clamp(value, least, PrimitiveShape::MAX_DIVISIONS); }

// A point of the outline that a round shape sweeps around the y axis: its distance from the axis, its
// height, and the outward normal of the surface there in (radial, y) terms.
struct ProfilePoint {
  float radius;
  float y;
  glm::vec2 normal;
};

// Appends to a mesh it does not own. Positions, normals and colours grow together in Vertex, so
// the index it returns is valid in all three arrays.
class Builder {
 public:
  Builder(Mesh& mesh, const glm::vec4& color) : _mesh(mesh), _color(color) {}

  uint32_t Vertex(const glm::vec3& position, const glm::vec3& normal) {
    _mesh.positions.push_back(position);
    _mesh.normals.push_back(normal);
    _mesh.colors.push_back(_color);
    return static_cast<uint32_t>(_mesh.positions.size() - 1);
  }
  void Triangle(uint32_t a, uint32_t b, uint32_t c) { _mesh.indices.insert(_mesh.indices.end(), {a, b, c}); }

  // One face of a box: centre, its outward normal, and half-axes u, v with cross(u, v) along the normal.
  void Quad(const glm::vec3& centre, const glm::vec3& normal, const glm::vec3& u, const glm::vec3& v) {
    const uint32_t first = Vertex(centre - u - v, normal);
    Vertex(centre + u - v, normal);
    Vertex(centre + u + v, normal);
    Vertex(centre - u + v, normal);
    // Both triangles face along the normal: the first has edges 2u and 2u + 2v, whose cross
    // product is 4 * cross(u, v).
    Triangle(first, first + 1, first + 2);
    Triangle(first, first + 2, first + 3);
  }

  // Sweeps the profile (bottom to top) around the y axis in `segments` facets.
  void Revolve(const std::vector<ProfilePoint>& profile, int segments, bool smooth) {
    const float step = 2.0f * std::numbers::pi_v<float> / static_cast<float>(segments);
    auto at = [](float radius, float y, float angle) {
      return glm::vec3(radius * std::cos(angle), y, radius * std::sin(angle));
    };
    if (smooth) {
      const uint32_t first = static_cast<uint32_t>(_mesh.positions.size());
      const uint32_t columns = static_cast<uint32_t>(segments) + 1;  // the seam is doubled
      for (const ProfilePoint& point : profile) {
        for (int j = 0; j <= segments; ++j) {
          // The modulo brings the last column back to angle 0, so it lands exactly on the first
          // and rounding cannot open a gap at the seam.
          const float angle = step * static_cast<float>(j % segments);
          Vertex(at(point.radius, point.y, angle), glm::normalize(at(point.normal.x, point.normal.y, angle)));
        }
      }
      for (size_t i = 0; i + 1 < profile.size(); ++i) {
        if (SameRing(profile[i], profile[i + 1])) continue;
        for (uint32_t j = 0; j < static_cast<uint32_t>(segments); ++j) {
          // With 8 segments a row has 9 columns, so for i = 1 and j = 2, a is first + 11 and b is
          // first + 20.
          const uint32_t a = first + static_cast<uint32_t>(i) * columns + j;  // (i, j)
          const uint32_t b = a + columns;                                     // (i + 1, j)
          // Each cell between two rings is split into two triangles. Where a ring has radius 0,
          // the triangle with two corners on that ring has no area and is left out, which leaves a
          // fan around the pole.
          if (profile[i].radius > 0.0f) Triangle(a, b, a + 1);
          if (profile[i + 1].radius > 0.0f) Triangle(a + 1, b, b + 1);
        }
      }
      return;
    }
    const float chord = std::cos(step / 2.0f);  // a facet's plane passes at this fraction of the radius
    for (size_t i = 0; i + 1 < profile.size(); ++i) {
      const ProfilePoint& low = profile[i];
      const ProfilePoint& high = profile[i + 1];
      // Identical rings span no surface, and normalizing their zero difference below would give
      // NaN normals.
      if (SameRing(low, high)) continue;
      // Perpendicular to the facet's slope in (radial, y) terms. For a cone of radius 1 and height
      // 2 in 4 segments, chord is 0.707 and (2, 0.707) normalizes to about (0.943, 0.333).
      const glm::vec2 facet = glm::normalize(glm::vec2(high.y - low.y, -(high.radius - low.radius) * chord));
      for (int j = 0; j < segments; ++j) {
        const float a0 = step * static_cast<float>(j);
        const float a1 = step * static_cast<float>(j + 1);
        const glm::vec3 normal = glm::normalize(at(facet.x, facet.y, (a0 + a1) / 2.0f));
        // Every facet gets four vertices of its own, because sharing them with a neighbour would
        // force one normal on both and lose the hard edge.
        const uint32_t p00 = Vertex(at(low.radius, low.y, a0), normal);
        const uint32_t p10 = Vertex(at(high.radius, high.y, a0), normal);
        const uint32_t p01 = Vertex(at(low.radius, low.y, a1), normal);
        const uint32_t p11 = Vertex(at(high.radius, high.y, a1), normal);
        if (low.radius > 0.0f) Triangle(p00, p10, p01);
        if (high.radius > 0.0f) Triangle(p01, p10, p11);
      }
    }
  }

  // A flat disc closing a round shape at height y, facing down (bottom) or up.
  void Cap(float radius, float y, int segments, bool up) {
    if (radius <= 0.0f) return;  // nothing to close
    const float step = 2.0f * std::numbers::pi_v<float> / static_cast<float>(segments);
    const glm::vec3 normal(0.0f, up ? 1.0f : -1.0f, 0.0f);
    const uint32_t centre = Vertex(glm::vec3(0.0f, y, 0.0f), normal);
    for (int j = 0; j < segments; ++j) {
      const float angle = step * static_cast<float>(j);
      Vertex(glm::vec3(radius * std::cos(angle), y, radius * std::sin(angle)), normal);
    }
    for (int j = 0; j < segments; ++j) {
      const uint32_t here = centre + 1 + static_cast<uint32_t>(j);
      // Wraps the last wedge to the first rim vertex: with 8 segments, j = 7 joins rim vertices 7
      // and 0. The seam needs no doubling here, since the whole cap has one normal.
      const uint32_t next = centre + 1 + static_cast<uint32_t>((j + 1) % segments);
      // Angles run from x towards z and cross(x, z) is -y, so centre, here, next faces down; the
      // upper cap swaps the last two.
      if (up) {
        Triangle(centre, next, here);
      } else {
        Triangle(centre, here, next);
      }
    }
  }

 private:
  static bool SameRing(const ProfilePoint& a, const ProfilePoint& b) { return a.radius == b.radius && a.y == b.y; }

  Mesh& _mesh;
  glm::vec4 _color;
};

// Half a sphere's outline, from angle `from` to `to` (0 the bottom pole, pi the top), centred at `centreY`.
void AppendArc(std::vector<ProfilePoint>& profile, float radius, float centreY, float from, float to, int bands) {
  // Both ends are included, giving bands + 1 points: radius 1 from 0 to pi in 2 bands gives (0,
  // -1), about (1, 0), and (0, 1) when centred at 0.
  for (int i = 0; i <= bands; ++i) {
    const float phi = from + (to - from) * static_cast<float>(i) / static_cast<float>(bands);
    const float s = std::sin(phi);
    const float c = std::cos(phi);
    // The poles sit exactly on the axis, so their triangles are recognised as fans.
    const float r = (i == 0 && from == 0.0f) || (i == bands && to == std::numbers::pi_v<float>) ? 0.0f : radius * s;
    profile.push_back({r, centreY - radius * c, glm::vec2(s, -c)});
  }
}

}  // namespace

// Starts from a default shape and copies only the fields its kind uses, so shapes that differ only
// in an unused field come out equal.
PrimitiveShape Normalized(const PrimitiveShape& shape) {
  PrimitiveShape out;
  out.kind = shape.kind;
  switch (shape.kind) {
    case PrimitiveShape::Kind::Box:
      out.size = glm::vec3(Magnitude(shape.size.x), Magnitude(shape.size.y), Magnitude(shape.size.z));
      break;
    case PrimitiveShape::Kind::Plane:
      out.size = glm::vec3(Magnitude(shape.size.x), 0.0f, Magnitude(shape.size.z));
      break;
    case PrimitiveShape::Kind::Sphere:
      out.radius = Magnitude(shape.radius);
      out.segments = Divisions(shape.segments, PrimitiveShape::MIN_SEGMENTS);
      out.rings = Divisions(shape.rings, PrimitiveShape::MIN_RINGS);
      out.smooth = shape.smooth;
      break;
    case PrimitiveShape::Kind::Capsule:
      out.radius = Magnitude(shape.radius);
      // The height includes both round ends, so it cannot be less than the diameter: radius 1 with
      // height 1 becomes height 2. This keeps the straight part in MakePrimitive from going
      // negative.
      out.height = std::max(Magnitude(shape.height), 2.0f * out.radius);
      out.segments = Divisions(shape.segments, PrimitiveShape::MIN_SEGMENTS);
      out.rings = Divisions(shape.rings, PrimitiveShape::MIN_RINGS);
      out.smooth = shape.smooth;
      break;
    case PrimitiveShape::Kind::Cylinder:
    case PrimitiveShape::Kind::Cone:
      out.radius = Magnitude(shape.radius);
      out.height = Magnitude(shape.height);
      out.segments = Divisions(shape.segments, PrimitiveShape::MIN_SEGMENTS);
      out.smooth = shape.smooth;
      break;
  }
  if (shape.kind != PrimitiveShape::Kind::Box && shape.kind != PrimitiveShape::Kind::Plane) out.size = glm::vec3(1.0f);
  return out;
}

Mesh MakePrimitive(const PrimitiveShape& raw, const glm::vec4& color) {
  const PrimitiveShape shape = Normalized(raw);
  Mesh mesh;
  Builder build(mesh, color);
  const float r = shape.radius;
  const float half = shape.height / 2.0f;
  switch (shape.kind) {
    case PrimitiveShape::Kind::Box: {
      const glm::vec3 e = shape.size / 2.0f;
      const glm::vec3 x(e.x, 0, 0), y(0, e.y, 0), z(0, 0, e.z);
      // The half-axes trade places between opposite faces because cross(y, z) points to +x and
      // cross(z, y) to -x. Six quads with their own corners make 24 vertices and 12 triangles.
      build.Quad(x, {1, 0, 0}, y, z);
      build.Quad(-x, {-1, 0, 0}, z, y);
      build.Quad(y, {0, 1, 0}, z, x);
      build.Quad(-y, {0, -1, 0}, x, z);
      build.Quad(z, {0, 0, 1}, x, y);
      build.Quad(-z, {0, 0, -1}, y, x);
      break;
    }
    case PrimitiveShape::Kind::Plane:
      // cross(z, x) is +y, so the single quad faces up only.
      build.Quad(glm::vec3(0.0f), {0, 1, 0}, glm::vec3(0, 0, shape.size.z / 2.0f),
                 glm::vec3(shape.size.x / 2.0f, 0, 0));
      break;
    case PrimitiveShape::Kind::Sphere: {
      std::vector<ProfilePoint> profile;
      AppendArc(profile, r, 0.0f, 0.0f, std::numbers::pi_v<float>, shape.rings);
      build.Revolve(profile, shape.segments, shape.smooth);
      break;
    }
    case PrimitiveShape::Kind::Capsule: {
      // The caps share the sphere's rings, half each (at least one band); the straight part joins them.
      const int bands = std::max(1, shape.rings / 2);
      // Half the length of the straight part: height 2 and radius 0.5 give 0.5, so the arcs are
      // centred at y = -0.5 and 0.5 and the poles lie at -1 and 1.
      const float straight = half - r;
      std::vector<ProfilePoint> profile;
      AppendArc(profile, r, -straight, 0.0f, std::numbers::pi_v<float> / 2.0f, bands);
      AppendArc(profile, r, straight, std::numbers::pi_v<float> / 2.0f, std::numbers::pi_v<float>, bands);
      build.Revolve(profile, shape.segments, shape.smooth);
      break;
    }
    case PrimitiveShape::Kind::Cylinder:
      build.Revolve({{r, -half, {1, 0}}, {r, half, {1, 0}}}, shape.segments, shape.smooth);
      build.Cap(r, -half, shape.segments, false);
      build.Cap(r, half, shape.segments, true);
      break;
    case PrimitiveShape::Kind::Cone: {
      // The side climbs by the height while its radius shrinks by r, so its outward normal is
      // along (height, r): height 4 and radius 3 give (0.8, 0.6). With both 0 there is nothing to
      // normalize, hence the fixed direction.
      const glm::vec2 slope =
          shape.height > 0.0f || r > 0.0f ? glm::normalize(glm::vec2(shape.height, r)) : glm::vec2(1, 0);
      build.Revolve({{r, -half, slope}, {0.0f, half, slope}}, shape.segments, shape.smooth);
      build.Cap(r, -half, shape.segments, false);
      break;
    }
  }
  return mesh;
}

}  // namespace slugger
