/*
 * Derives a widget's alpha, visibility and placement by walking up its parents on each call;
 * nothing is cached, so a change to an ancestor shows at once.
 */
#include "platform/ui/widget.h"

#include <algorithm>

#include "platform/scene/object.h"
#include "platform/ui/ui_root.h"

namespace slugger {

Widget* Widget::ParentWidget() const {
  for (const Object* object = GetObject().Parent(); object != nullptr; object = object->Parent()) {
    if (Widget* widget = object->GetComponent<Widget>()) return widget;
  }
  return nullptr;
}

float Widget::FinalAlpha() const {
  float result = alpha;
  for (const Widget* parent = ParentWidget(); parent != nullptr; parent = parent->ParentWidget()) {
    // Uses the parent's own alpha, since the loop itself climbs; its final alpha would count
    // ancestors twice.
    result *= parent->alpha;
  }
  return result;
}

bool Widget::IsShown() const { return IsActiveAndEnabled() && FinalAlpha() > 0.0f; }

glm::mat4 Widget::RootMatrix() const {
  glm::mat4 matrix(1.0f);
  for (const Object* object = &GetObject(); object != nullptr && object->GetComponent<UIRoot>() == nullptr;
       object = object->Parent()) {
    // Each parent multiplies from the left, so the object's own transform applies first. The
    // UIRoot's transform is left out.
    matrix = object->GetTransform().LocalMatrix() * matrix;
  }
  return matrix;
}

glm::vec2 Widget::RootPosition() const { return glm::vec2(RootMatrix()[3]); }

Widget::Rect Widget::RootRect() const {
  const glm::mat4 matrix = RootMatrix();
  // Size (100, 40) with pivot (0.5, 0) spans x -50 to 50 and y 0 to 40.
  const glm::vec2 low = -pivot * size;
  const glm::vec2 high = (glm::vec2(1.0f) - pivot) * size;
  Rect rect{glm::vec2(matrix * glm::vec4(low, 0.0f, 1.0f)), glm::vec2(matrix * glm::vec4(low, 0.0f, 1.0f))};
  for (const glm::vec2 corner : {glm::vec2(high.x, low.y), glm::vec2(low.x, high.y), high}) {
    const glm::vec2 point(matrix * glm::vec4(corner, 0.0f, 1.0f));
    rect.min = glm::min(rect.min, point);
    rect.max = glm::max(rect.max, point);
  }
  return rect;
}

}  // namespace slugger
