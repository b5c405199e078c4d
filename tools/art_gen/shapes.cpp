// The distance functions behind the art generator's shapes.
#include "shapes.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "../sound_gen/portable_math.h"

namespace slugger::art {

namespace {

float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
float Length(Vec2 v) { return std::sqrt(Dot(v, v)); }

Box Grow(Box b, float by) { return {b.left - by, b.top - by, b.right + by, b.bottom + by}; }

Box Around(Box a, Box b) {
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

Box Within(Box a, Box b) {
  return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}

}  // namespace

Vec2 OnCircle(Vec2 centre, float radius, double turn) {
  // The portable sine keeps the geometry, and so the image, the same whatever the C library.
  return {centre.x + radius * static_cast<float>(sound::SinCycles(turn)),
          centre.y - radius * static_cast<float>(sound::CosCycles(turn))};
}

Shape Circle(Vec2 c, float r) {
  return {[c, r](Vec2 p) { return Length(p - c) - r; }, {c.x - r, c.y - r, c.x + r, c.y + r}};
}

Shape Ellipse(Vec2 c, float rx, float ry) {
  // Distance in the circle the ellipse is stretched from, scaled by the smaller radius: close to the true
  // distance near the edge, which is all the coverage needs.
  const float scale = std::min(rx, ry);
  return {[c, rx, ry, scale](Vec2 p) {
            const Vec2 q{(p.x - c.x) / rx, (p.y - c.y) / ry};
            return (Length(q) - 1.0f) * scale;
          },
          {c.x - rx, c.y - ry, c.x + rx, c.y + ry}};
}

Shape RoundedBox(Box b, float radius) {
  const Vec2 centre{(b.left + b.right) * 0.5f, (b.top + b.bottom) * 0.5f};
  const Vec2 half{(b.right - b.left) * 0.5f - radius, (b.bottom - b.top) * 0.5f - radius};
  return {[centre, half, radius](Vec2 p) {
            const Vec2 q{std::abs(p.x - centre.x) - half.x, std::abs(p.y - centre.y) - half.y};
            const Vec2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
            return Length(outside) + std::min(std::max(q.x, q.y), 0.0f) - radius;
          },
          b};
}

Shape Pill(Box b) { return RoundedBox(b, std::min(b.right - b.left, b.bottom - b.top) * 0.5f); }

Shape Capsule(Vec2 a, Vec2 b, float width) {
  const float r = width * 0.5f;
  return {[a, b, r](Vec2 p) {
            const Vec2 ab = b - a;
            const Vec2 ap = p - a;
            const float along = std::clamp(Dot(ap, ab) / std::max(Dot(ab, ab), 1e-6f), 0.0f, 1.0f);
            return Length(ap - ab * along) - r;
          },
          {std::min(a.x, b.x) - r, std::min(a.y, b.y) - r, std::max(a.x, b.x) + r, std::max(a.y, b.y) + r}};
}

Shape Polygon(std::vector<Vec2> points) {
  Box bounds{points[0].x, points[0].y, points[0].x, points[0].y};
  for (const Vec2& v : points) bounds = Around(bounds, {v.x, v.y, v.x, v.y});
  return {[points = std::move(points)](Vec2 p) {
            float nearest = Dot(p - points[0], p - points[0]);
            bool inside = false;
            for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
              const Vec2 edge = points[j] - points[i];
              const Vec2 w = p - points[i];
              const Vec2 b = w - edge * std::clamp(Dot(w, edge) / Dot(edge, edge), 0.0f, 1.0f);
              nearest = std::min(nearest, Dot(b, b));
              // A ray to the right crosses this edge: the parity of the crossings says inside or out.
              const bool up = p.y >= points[i].y;
              const bool down = p.y < points[j].y;
              const bool left = edge.x * w.y > edge.y * w.x;
              if ((up && down && left) || (!up && !down && !left)) inside = !inside;
            }
            return (inside ? -1.0f : 1.0f) * std::sqrt(nearest);
          },
          bounds};
}

Shape Star(Vec2 centre, int points, float outer, float inner, double turn) {
  std::vector<Vec2> corners;
  for (int i = 0; i < points * 2; ++i)
    corners.push_back(OnCircle(centre, i % 2 == 0 ? outer : inner, turn + i / (2.0 * points)));
  return Polygon(std::move(corners));
}

Shape Outline(Shape s, float width) {
  const float half = width * 0.5f;
  return {[d = std::move(s.distance), half](Vec2 p) { return std::abs(d(p)) - half; }, Grow(s.bounds, half)};
}

Shape Union(Shape a, Shape b) {
  const Box bounds = Around(a.bounds, b.bounds);
  return {[da = std::move(a.distance), db = std::move(b.distance)](Vec2 p) { return std::min(da(p), db(p)); }, bounds};
}

Shape Intersect(Shape a, Shape b) {
  const Box bounds = Within(a.bounds, b.bounds);
  return {[da = std::move(a.distance), db = std::move(b.distance)](Vec2 p) { return std::max(da(p), db(p)); }, bounds};
}

Shape Subtract(Shape a, Shape b) {
  const Box bounds = a.bounds;
  return {[da = std::move(a.distance), db = std::move(b.distance)](Vec2 p) { return std::max(da(p), -db(p)); }, bounds};
}

Shape Translate(Shape s, Vec2 o) {
  const Box bounds{s.bounds.left + o.x, s.bounds.top + o.y, s.bounds.right + o.x, s.bounds.bottom + o.y};
  return {[d = std::move(s.distance), o](Vec2 p) { return d(p - o); }, bounds};
}

Shape Rotate(Shape s, Vec2 pivot, double turn) {
  // Clockwise on the picture, whose y grows downwards: the same sense as OnCircle.
  const float sin = static_cast<float>(sound::SinCycles(turn));
  const float cos = static_cast<float>(sound::CosCycles(turn));
  const auto turned = [pivot](Vec2 p, float sn, float cs) {
    const Vec2 d = p - pivot;
    return Vec2{pivot.x + d.x * cs - d.y * sn, pivot.y + d.x * sn + d.y * cs};
  };
  // The turned corners of the bounds hold the turned shape.
  const Box b = s.bounds;
  Box bounds{1e30f, 1e30f, -1e30f, -1e30f};
  for (Vec2 corner : {Vec2{b.left, b.top}, Vec2{b.right, b.top}, Vec2{b.left, b.bottom}, Vec2{b.right, b.bottom}}) {
    const Vec2 t = turned(corner, sin, cos);
    bounds = Around(bounds, {t.x, t.y, t.x, t.y});
  }
  // A point is sampled by turning it back into the shape's own frame: a rotation keeps distances.
  return {[d = std::move(s.distance), turned, sin, cos](Vec2 p) { return d(turned(p, -sin, cos)); }, bounds};
}

}  // namespace slugger::art
