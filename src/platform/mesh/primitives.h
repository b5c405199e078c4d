// Primitive shapes: the low-poly boxes, spheres, cylinders, capsules, cones and planes that figures,
// stadiums and city blocks are built from, each in one colour with flat (faceted) or smooth normals.
// Shapes are centred on the origin; round shapes stand along +y. Normals are unit length and point out.
#pragma once

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/mesh/mesh.h"

namespace slugger {

struct PrimitiveShape {
  enum class Kind { Box, Sphere, Cylinder, Capsule, Cone, Plane };

  // Fewest segments around and rings from pole to pole that still close a round shape.
  static constexpr int MIN_SEGMENTS = 3;
  static constexpr int MIN_RINGS = 2;
  // Most of either: more would only cost vertices the low-poly look never shows.
  static constexpr int MAX_DIVISIONS = 256;

  Kind kind = Kind::Box;
  // Box: the edge lengths; Plane: x and z are the extents (y unused), the plane faces +y.
  glm::vec3 size{1.0f};
  // Sphere, Cylinder, Capsule, Cone: the radius; a cone's is that of its base.
  float radius = 0.5f;
  // Cylinder, Capsule, Cone: the full height along y (a capsule's includes its caps and is at least 2 ×
  // radius).
  float height = 1.0f;
  // Round shapes: facets around the y axis, and rings from pole to pole of a sphere (a capsule's caps
  // share them). Clamped to MIN_SEGMENTS / MIN_RINGS .. MAX_DIVISIONS.
  int segments = 12;
  int rings = 6;
  // Smooth shares normals across the facets of a round surface; flat gives each facet its own.
  // A box and a plane are the same either way.
  bool smooth = false;

  friend bool operator==(const PrimitiveShape&, const PrimitiveShape&) = default;
};

// The shape with its values brought into range (magnitudes of negative sizes, 0 for values that are not
// numbers, divisions clamped, a capsule at least as tall as it is wide) and the values its kind does not
// use set to their defaults, so two shapes that build the same mesh compare equal.
PrimitiveShape Normalized(const PrimitiveShape& shape);

// Builds the normalized shape with every vertex in `color`.
Mesh MakePrimitive(const PrimitiveShape& shape, const glm::vec4& color = glm::vec4(1.0f));

}  // namespace slugger
