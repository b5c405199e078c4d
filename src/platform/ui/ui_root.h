// UIRoot: the root object of the interface ("UI"). The interface is laid out in root units: 640 across the
// screen's width, the origin at the screen's centre, y up, whatever the screen's pixel size. Pointer
// positions come in as pixels measured from the bottom-left corner, y up; this class maps one to the other.
// The screen size comes from Device::Current(), so conversions follow a resized window at once.
#pragma once

#include <glm/vec2.hpp>

#include "platform/scene/component.h"

namespace slugger {

class UIRoot : public Component {
 public:
  static constexpr float VIRTUAL_WIDTH = 640.0f;

  // 640 x screen height / width: the height of the screen in root units.
  float VirtualHeight() const;
  // Root units per screen pixel (640 / screen width).
  float UnitsPerPixel() const;

  // Pointer pixels (origin bottom-left, y up) to root units (origin at the screen centre, y up).
  glm::vec2 ScreenToUI(glm::vec2 pixels) const;
  // The inverse of ScreenToUI.
  glm::vec2 UIToScreen(glm::vec2 ui) const;

  // The first active UIRoot of the loaded scenes (remembered while it lives), or null when there is none.
  static UIRoot* Find();
};

}  // namespace slugger
