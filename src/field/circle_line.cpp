/*
 * Lays points along a circular arc in the object's local XZ plane and hands them to its line
 * renderer. All the work happens in Start, so later changes to the fields do not redraw the arc.
 */
#include "field/circle_line.h"

#include <cmath>

#include <glm/gtc/constants.hpp>

#include "platform/log/log.h"
#include "platform/render/line_renderer.h"
#include "platform/scene/object.h"

namespace slugger {

void CircleLine::Bind(Binder<CircleLine>& b) {
  b.Field("IsCreating", &CircleLine::IsCreating);
  b.Field("lineWidth", &CircleLine::lineWidth);
  b.Field("vertexCount", &CircleLine::vertexCount);
  b.Field("angleLenght", &CircleLine::angleLenght);
  b.Field("startPositionIdx", &CircleLine::startPositionIdx);
  b.Field("radius", &CircleLine::radius);
}

void CircleLine::Start() {
  if (!IsCreating) return;
  LineRenderer* line = GetObject().GetComponent<LineRenderer>();
  if (line == nullptr) {
    Log::Warning("CircleLine \"" + GetObject().Path() + "\": no line renderer to draw with");
    return;
  }
  line->useWorldSpace = false;
  line->SetWidth(lineWidth);
  if (vertexCount <= 0) {
    // No points: the step would divide by zero.
    Log::Warning("CircleLine \"" + GetObject().Path() + "\": vertexCount " + std::to_string(vertexCount) +
                 " draws nothing");
    line->SetPositionCount(0);
    return;
  }
  line->SetPositionCount(vertexCount);
  // With 40 points and a length of 1 the step is 4.5 degrees. The last point lies one step before
  // the arc's end, at 175.5 degrees when starting from index 0.
  const float step = angleLenght * glm::pi<float>() / static_cast<float>(vertexCount);
  for (int i = 0; i < vertexCount; ++i) {
    // The start index shifts the arc by whole steps: 10 begins it at 45 degrees in that example.
    const float a = static_cast<float>(startPositionIdx + i) * step;
    line->SetPosition(i, {radius * std::cos(a), 0.0f, radius * std::sin(a)});
  }
}

}  // namespace slugger
