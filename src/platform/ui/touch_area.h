// TouchArea: where a widget can be touched. A box in the widget's own units, centred on the middle of the
// widget's rectangle (moved by `center`) and as large as the widget unless `size` says otherwise; the
// interface's event system hit-tests the pointer against it. Switched off (the component disabled), it
// lets taps pass through to whatever lies below; on a hidden widget it catches nothing either.
#pragma once

#include <glm/vec2.hpp>

#include "platform/scene/binder.h"
#include "platform/scene/component.h"
#include "platform/ui/widget.h"

namespace slugger {

class TouchArea : public Component {
 public:
  // Offset of the box's centre from the centre of the widget's rectangle, in the object's local units.
  glm::vec2 center{0.0f};
  // The box's size in local units; 0 on an axis takes the widget's size on that axis.
  glm::vec2 size{0.0f};

  // Fields "center" and "size".
  static void Bind(Binder<TouchArea>& b);

  void Awake() override;

  // The widget on this object, whose depth and visibility the area follows; null when there is none.
  Widget* GetWidget() const;
  // Taps can land on it now: active and enabled, on a widget that is shown.
  bool IsTouchable() const;
  // The box in root units (the bounding box of its corners through the widget's root transform).
  Widget::Rect RootRect() const;
  // Whether a point in root units lies in the box; false without a widget.
  bool Contains(glm::vec2 point) const;
};

}  // namespace slugger
