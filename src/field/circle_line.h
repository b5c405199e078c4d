// CircleLine: draws an arc of a circle with its object's line renderer (a stadium's painted arcs), once,
// when first active and asked to.
#pragma once

#include "platform/scene/binder.h"
#include "platform/scene/component.h"

namespace slugger {

class CircleLine : public Component {
 public:
  bool IsCreating = false;
  float lineWidth = 0.2f;
  int vertexCount = 40;
  float angleLenght = 1.0f;  // the arc's length in half turns
  int startPositionIdx = 0;  // the first point's index along the circle
  float radius = 1.0f;

  // Fields "IsCreating", "lineWidth", "vertexCount", "angleLenght", "startPositionIdx", "radius".
  static void Bind(Binder<CircleLine>& b);

  // With IsCreating, writes the arc's points in the line's own space.
  void Start() override;
};

}  // namespace slugger
