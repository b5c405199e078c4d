// UIPositionAdjuster: places an interface element for the screen's width, at creation and at every change
// of screen size. On an iPad the element goes to _iPadBaisisPos; elsewhere to _baisisPos moved by
// _moveDistance times the widening factor of its design (0 on screens no wider than the design, 0.125 for
// a 3:4 screen against 640 x 960 ...). On screens taller than twice their width the notch shift a
// TopBarIphoneX asked for is added to that. The placement is the local position, in interface units, of
// _rectTransform's object (this object unless the scene names another); its depth is kept.
#pragma once

#include <glm/vec2.hpp>

#include "platform/scene/binder.h"
#include "platform/scene/ref.h"
#include "services/ui_adjuster.h"

namespace slugger {

class UIPositionAdjuster : public UIAdjuster {
 public:
  // Fields "_rectTransform", "_baseAspectRateType", "_baisisPos", "_moveDistance", "_iPadBaisisPos".
  static void Bind(Binder<UIPositionAdjuster>& b);

  void AdjustUI() override;
  // Adds `share` times Define::IPHONE_X_TOP_Y (up; negative is down) to the placement on notched screens
  // and places the element again at once. The shift is part of every later placement, so it comes out
  // the same whichever of this adjuster and the asking component is created or told of a resize first.
  void AddNotchShift(float share);

 private:
  Ref<Object> _rectTransform;
  AspectRateType _baseAspectRateType = AspectRateType::iPhone4;
  glm::vec2 _baisisPos{0.0f};
  glm::vec2 _moveDistance{0.0f};
  glm::vec2 _iPadBaisisPos{0.0f};
  float _notchShare = 0.0f;
};

}  // namespace slugger
