/*
 * Computes one scale at creation and writes it to all three axes, replacing the scale set in the
 * scene.
 */
#include "services/ui_scale_adjuster.h"

#include "platform/scene/object.h"

namespace slugger {

void UIScaleAdjuster::Bind(Binder<UIScaleAdjuster>& b) {
  b.Field("_rectTransform", &UIScaleAdjuster::_rectTransform);
  b.Field("_baseAspectRateType", &UIScaleAdjuster::_baseAspectRateType);
  b.Field("_scalingValue", &UIScaleAdjuster::_scalingValue);
  b.Field("_iPadScale", &UIScaleAdjuster::_iPadScale);
}

void UIScaleAdjuster::AdjustUI() {
  UIAdjuster::AdjustUI();
  if (!_rectTransform) _rectTransform = Ref<Object>(GetObject());
  // With _scalingValue 2 and a widening factor of 0.125 the scale is 1.25; with _scalingValue 0 it
  // stays 1.
  const float scale = IsIpad() ? _iPadScale : 1.0f + WideningFactor(_baseAspectRateType) * _scalingValue;
  _rectTransform->GetTransform().SetLocalScale(glm::vec3(scale));
}

}  // namespace slugger
