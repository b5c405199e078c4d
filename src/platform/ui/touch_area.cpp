/*
 * Places a touch box around the widget on the same object and tests points against it in root
 * units. The widget is looked up on each call, so one added after Awake still counts.
 */
#include "platform/ui/touch_area.h"

#include <glm/mat4x4.hpp>

#include "platform/log/log.h"
#include "platform/scene/object.h"

namespace slugger {

void TouchArea::Bind(Binder<TouchArea>& b) {
  b.Field("center", &TouchArea::center);
  b.Field("size", &TouchArea::size);
}

void TouchArea::Awake() {
  if (GetWidget() == nullptr) {
    Log::Warning("the touch area on \"" + GetObject().Path() + "\" has no widget on its object; it catches no taps");
  }
}

Widget* TouchArea::GetWidget() const { return GetObject().GetComponent<Widget>(); }

bool TouchArea::IsTouchable() const {
  const Widget* widget = GetWidget();
  return IsActiveAndEnabled() && !IsMarked() && widget != nullptr && widget->IsShown();
}

Widget::Rect TouchArea::RootRect() const {
  const Widget* widget = GetWidget();
  if (widget == nullptr) return {};
  // Each axis falls back on its own: size (0, 60) on a 100 by 40 widget gives a box of 100 by 60.
  const glm::vec2 boxSize(size.x != 0.0f ? size.x : widget->size.x, size.y != 0.0f ? size.y : widget->size.y);
  // Local coordinates start at the pivot, so a 100 by 40 widget with pivot (0, 0) has its middle
  // at (50, 20), before `center` shifts it.
  const glm::vec2 boxCenter = (glm::vec2(0.5f) - widget->pivot) * widget->size + center;
  const glm::vec2 low = boxCenter - boxSize * 0.5f;
  const glm::vec2 high = boxCenter + boxSize * 0.5f;
  const glm::mat4 matrix = widget->RootMatrix();
  Widget::Rect rect;
  bool first = true;
  for (const glm::vec2 corner : {low, glm::vec2(high.x, low.y), glm::vec2(low.x, high.y), high}) {
    const glm::vec2 point(matrix * glm::vec4(corner, 0.0f, 1.0f));
    // The first corner seeds both bounds; the other three can only widen them. All four are needed
    // because a rotation can make any of them outermost.
    rect.min = first ? point : glm::min(rect.min, point);
    rect.max = first ? point : glm::max(rect.max, point);
    first = false;
  }
  return rect;
}

bool TouchArea::Contains(glm::vec2 point) const { return GetWidget() != nullptr && RootRect().Contains(point); }

}  // namespace slugger
