// TrailRenderer: the ribbon behind a moving object (the ball's streak). Each frame the RenderWorld
// records the object's world position; points older than `time` seconds drop off the tail. Points live in
// a fixed ring of maxPoints, so a long flight allocates nothing and a full ring drops its oldest point.
#pragma once

#include <cstddef>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/render/render_slot.h"
#include "platform/scene/binder.h"
#include "platform/scene/color.h"
#include "platform/scene/component.h"

namespace slugger {

class TrailRenderer : public Component {
 public:
  static constexpr int MAX_POINTS = 4096;

  struct Point {
    glm::vec3 position{0.0f};
    float age = 0.0f;  // seconds since it was recorded
  };

  // Seconds a point stays.
  float time = 0.5f;
  float startWidth = 0.2f;  // at the head (the object)
  float endWidth = 0.0f;    // at the tail
  Color startColor;
  Color endColor{1.0f, 1.0f, 1.0f, 0.0f};
  // A new point is recorded only once the object has moved this far from the newest one; until then the
  // newest point follows the object.
  float minVertexDistance = 0.1f;
  // While false no points are recorded (the old ones still age out).
  bool emitting = true;
  int maxPoints = 256;

  // "time", "startWidth", "endWidth", "startColor", "endColor", "minVertexDistance", "emitting",
  // "maxPoints".
  static void Bind(Binder<TrailRenderer>& b);

  // Removes every point.
  void Clear();
  int PointCount() const { return static_cast<int>(_count); }
  // Point i (0 <= i < PointCount()), 0 the oldest (the tail), PointCount() - 1 the newest (the head).
  const Point& PointAt(int index) const;
  // The width and colour at point i, interpolated by its age from head to tail.
  float WidthAt(int index) const;
  Color ColorAt(int index) const;

  // Ages the points by `seconds`, drops those older than `time`, and records the object's position. The
  // RenderWorld calls it once a frame.
  void Step(float seconds);

  // Becoming visible again starts a fresh trail: points from before it was hidden would streak across the
  // scene from wherever the object last was.
  void OnEnable() override;
  void OnDisable() override;

 private:
  void EnsureRing();
  void Record(const glm::vec3& position);

  std::vector<Point> _ring;
  size_t _first = 0;  // index of the oldest point in the ring
  size_t _count = 0;

  friend class RenderWorld;
  RenderSlot _renderSlot;
};

}  // namespace slugger
