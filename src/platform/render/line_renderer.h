// LineRenderer: a polyline of given points and widths (a stadium's arcs, a marker's path), in world space
// or in its object's space.
#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "platform/render/render_slot.h"
#include "platform/scene/binder.h"
#include "platform/scene/color.h"
#include "platform/scene/component.h"

namespace slugger {

class LineRenderer : public Component {
 public:
  std::vector<glm::vec3> positions;
  float startWidth = 0.1f;
  float endWidth = 0.1f;
  Color startColor;
  Color endColor;
  // True: positions are world points; false: they are in the object's space and move with it.
  bool useWorldSpace = true;
  // Closes the line from the last point back to the first.
  bool loop = false;

  // "positions", "startWidth", "endWidth", "startColor", "endColor", "useWorldSpace", "loop".
  static void Bind(Binder<LineRenderer>& b);

  int PositionCount() const { return static_cast<int>(positions.size()); }
  // Resizes the line to `count` points (new ones at the origin); a negative count is taken as 0.
  void SetPositionCount(int count);
  // Sets point `index`; an index outside the line is logged and ignored.
  void SetPosition(int index, const glm::vec3& position);
  void SetPositions(const std::vector<glm::vec3>& points) { positions = points; }
  void SetWidth(float width) { startWidth = endWidth = width; }
  // Point `index` in world space (an index outside the line gives the origin, logged).
  glm::vec3 WorldPosition(int index) const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class RenderWorld;
  RenderSlot _renderSlot;
};

}  // namespace slugger
