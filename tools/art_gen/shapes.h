// Shapes as signed distance functions in pixels (negative inside), each with the box that holds it, so the
// canvas can cover every pixel by how far its centre lies from the edge: anti-aliasing without sampling.
#pragma once

#include <functional>
#include <vector>

namespace slugger::art {

struct Vec2 {
  float x = 0.0f;
  float y = 0.0f;
};

inline Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
inline Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
inline Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }

// Left, top, right, bottom in pixels; y grows downwards as in the image.
struct Box {
  float left = 0.0f;
  float top = 0.0f;
  float right = 0.0f;
  float bottom = 0.0f;
};

struct Shape {
  std::function<float(Vec2)> distance;
  Box bounds;
};

Shape Circle(Vec2 centre, float radius);
Shape Ellipse(Vec2 centre, float radiusX, float radiusY);
Shape RoundedBox(Box box, float radius);
// A box whose shorter side is fully rounded.
Shape Pill(Box box);
// A line from a to b, `width` thick, with round ends.
Shape Capsule(Vec2 a, Vec2 b, float width);
// A closed polygon of any winding; self-intersections count by the even-odd rule.
Shape Polygon(std::vector<Vec2> points);
// A star of `points` tips between the outer and inner radii, its first tip at `turn` (in turns, 0 = up).
Shape Star(Vec2 centre, int points, float outer, float inner, double turn = 0.0);
// The band of `width` centred on the shape's edge.
Shape Outline(Shape shape, float width);
Shape Union(Shape a, Shape b);
Shape Intersect(Shape a, Shape b);
Shape Subtract(Shape a, Shape b);
// The shape moved by `offset`.
Shape Translate(Shape shape, Vec2 offset);
// The shape turned about `pivot` by `turn` (in turns, clockwise on the picture).
Shape Rotate(Shape shape, Vec2 pivot, double turn);

// The point at `radius` from `centre` in the direction `turn` (0 = up, clockwise).
Vec2 OnCircle(Vec2 centre, float radius, double turn);

}  // namespace slugger::art
