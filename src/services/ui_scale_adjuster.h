// UIScaleAdjuster: scales an interface element for the screen's width at creation: uniformly to _iPadScale
// on an iPad, elsewhere to 1 + _scalingValue times the widening factor of its design. The element is
// _rectTransform's object (this object unless the scene names another).
#pragma once

#include "platform/scene/binder.h"
#include "platform/scene/ref.h"
#include "services/ui_adjuster.h"

namespace slugger {

class UIScaleAdjuster : public UIAdjuster {
 public:
  // Fields "_rectTransform", "_baseAspectRateType", "_scalingValue", "_iPadScale".
  static void Bind(Binder<UIScaleAdjuster>& b);

  void AdjustUI() override;

 private:
  Ref<Object> _rectTransform;
  AspectRateType _baseAspectRateType = AspectRateType::iPhone4;
  float _scalingValue = 0.0f;
  float _iPadScale = 1.0f;
};

}  // namespace slugger
