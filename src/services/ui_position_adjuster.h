// UIPositionAdjuster: places an interface element for the screen's width at creation. On an iPad the
// element goes to _iPadBaisisPos; elsewhere to _baisisPos moved by _moveDistance times the widening factor
// of its design (0 on screens no wider than the design, 0.125 for a 3:4 screen against 640 x 960 ...).
// The placement is the local position, in interface units, of _rectTransform's object (this object
// unless the scene names another); its depth is kept.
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

 private:
  Ref<Object> _rectTransform;
  AspectRateType _baseAspectRateType = AspectRateType::iPhone4;
  glm::vec2 _baisisPos{0.0f};
  glm::vec2 _moveDistance{0.0f};
  glm::vec2 _iPadBaisisPos{0.0f};
};

}  // namespace slugger
