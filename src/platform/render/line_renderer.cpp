/*
 * Keeps a polyline as a list of points that callers resize, write by index and read back in world
 * space. Both indexed methods check the index first and log a bad one instead of touching the
 * vector. Enabling and disabling only enter and remove the line from the RenderWorld's lists.
 */
#include "platform/render/line_renderer.h"

#include <string>

#include "platform/log/log.h"
#include "platform/render/render_world.h"
#include "platform/scene/object.h"

namespace slugger {

void LineRenderer::Bind(Binder<LineRenderer>& b) {
  b.Field("positions", &LineRenderer::positions);
  b.Field("startWidth", &LineRenderer::startWidth);
  b.Field("endWidth", &LineRenderer::endWidth);
  b.Field("startColor", &LineRenderer::startColor);
  b.Field("endColor", &LineRenderer::endColor);
  b.Field("useWorldSpace", &LineRenderer::useWorldSpace);
  b.Field("loop", &LineRenderer::loop);
}

// The clamp comes before the cast, because -1 turned into size_t would ask for an enormous vector.
void LineRenderer::SetPositionCount(int count) { positions.resize(count < 0 ? 0 : static_cast<size_t>(count)); }

void LineRenderer::SetPosition(int index, const glm::vec3& position) {
  if (index < 0 || index >= PositionCount()) {
    Log::Error("LineRenderer on \"" + GetObject().Name() + "\": point " + std::to_string(index) + " is outside its " +
               std::to_string(PositionCount()) + " points");
    return;
  }
  positions[static_cast<size_t>(index)] = position;
}

glm::vec3 LineRenderer::WorldPosition(int index) const {
  if (index < 0 || index >= PositionCount()) {
    Log::Error("LineRenderer on \"" + GetObject().Name() + "\": point " + std::to_string(index) + " is outside its " +
               std::to_string(PositionCount()) + " points");
    return glm::vec3(0.0f);
  }
  const glm::vec3& point = positions[static_cast<size_t>(index)];
  // Object-space points are transformed on each call, so the result follows the object without the
  // stored points being rewritten.
  return useWorldSpace ? point : GetTransform().TransformPoint(point);
}

void LineRenderer::OnEnable() { RenderWorld::Join(*this); }
void LineRenderer::OnDisable() { RenderWorld::Leave(*this); }

}  // namespace slugger
