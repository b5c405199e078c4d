/*
 * Keeps a moving object's past positions in a ring buffer described by the oldest slot and a
 * count, so dropping the tail moves an index and copies nothing. Step sizes the ring, ages the
 * points, expires the tail and then either moves the head or appends through Record. PointAt,
 * WidthAt and ColorAt take indices counted from the oldest point and need a ring already sized by
 * OnEnable or Step.
 */
#include "platform/render/trail_renderer.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "platform/render/render_world.h"
#include "platform/scene/transform.h"

namespace slugger {

void TrailRenderer::Bind(Binder<TrailRenderer>& b) {
  b.Field("time", &TrailRenderer::time);
  b.Field("startWidth", &TrailRenderer::startWidth);
  b.Field("endWidth", &TrailRenderer::endWidth);
  b.Field("startColor", &TrailRenderer::startColor);
  b.Field("endColor", &TrailRenderer::endColor);
  b.Field("minVertexDistance", &TrailRenderer::minVertexDistance);
  b.Field("emitting", &TrailRenderer::emitting);
  b.Field("maxPoints", &TrailRenderer::maxPoints);
}

// The lower bound of 2 leaves room for a fixed point and the moving head. A changed size drops the
// trail, because the old indices wrap by the old size.
void TrailRenderer::EnsureRing() {
  const size_t size = static_cast<size_t>(std::clamp(maxPoints, 2, MAX_POINTS));
  if (_ring.size() == size) return;
  _ring.assign(size, Point{});
  Clear();
}

void TrailRenderer::Clear() {
  _first = 0;
  _count = 0;
}

const TrailRenderer::Point& TrailRenderer::PointAt(int index) const {
  return _ring[(_first + static_cast<size_t>(index)) % _ring.size()];
}

float TrailRenderer::WidthAt(int index) const {
  // With time 0.5 and age 0.25, t is 0.5, so the default width is 0.1. A time of zero gives t = 0
  // and avoids the division.
  const float t = time > 0.0f ? std::clamp(PointAt(index).age / time, 0.0f, 1.0f) : 0.0f;
  return startWidth + (endWidth - startWidth) * t;
}

Color TrailRenderer::ColorAt(int index) const {
  const float t = time > 0.0f ? std::clamp(PointAt(index).age / time, 0.0f, 1.0f) : 0.0f;
  return {startColor.r + (endColor.r - startColor.r) * t, startColor.g + (endColor.g - startColor.g) * t,
          startColor.b + (endColor.b - startColor.b) * t, startColor.a + (endColor.a - startColor.a) * t};
}

void TrailRenderer::Record(const glm::vec3& position) {
  if (_count == _ring.size()) {  // full: the oldest point makes room
    _first = (_first + 1) % _ring.size();
    --_count;
  }
  _ring[(_first + _count) % _ring.size()] = Point{position, 0.0f};
  ++_count;
}

void TrailRenderer::Step(float seconds) {
  EnsureRing();
  const float elapsed = std::max(0.0f, seconds);
  for (size_t i = 0; i < _count; ++i) _ring[(_first + i) % _ring.size()].age += elapsed;
  // Ages never rise from tail to head, so the first young enough point ends the search.
  while (_count > 0 && _ring[_first].age > time) {
    _first = (_first + 1) % _ring.size();
    --_count;
  }
  if (!emitting) return;

  // The newest point is the head and sits on the object; the point before it stays where it was
  // recorded until the object has moved minVertexDistance away from it.
  const glm::vec3 here = GetTransform().Position();
  // With fewer than two points there is no fixed one to measure from, so the position is appended
  // even without movement.
  if (_count >= 2) {
    const Point& before = _ring[(_first + _count - 2) % _ring.size()];
    if (glm::distance(before.position, here) < minVertexDistance) {
      _ring[(_first + _count - 1) % _ring.size()] = Point{here, 0.0f};
      return;
    }
  }
  Record(here);
}

void TrailRenderer::OnEnable() {
  if (!RenderWorld::Join(*this)) RenderWorld::NoteMissing(*this, "TrailRenderer");
  EnsureRing();
  Clear();
}

void TrailRenderer::OnDisable() { RenderWorld::Leave(*this); }

}  // namespace slugger
