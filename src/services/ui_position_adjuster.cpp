/*
 * Computes an absolute position at creation and writes it over the x and y set in the scene, so
 * running AdjustUI again on the same screen gives the same place.
 */
#include "services/ui_position_adjuster.h"

#include "platform/scene/object.h"

namespace slugger {

void UIPositionAdjuster::Bind(Binder<UIPositionAdjuster>& b) {
  b.Field("_rectTransform", &UIPositionAdjuster::_rectTransform);
  b.Field("_baseAspectRateType", &UIPositionAdjuster::_baseAspectRateType);
  b.Field("_baisisPos", &UIPositionAdjuster::_baisisPos);
  b.Field("_moveDistance", &UIPositionAdjuster::_moveDistance);
  b.Field("_iPadBaisisPos", &UIPositionAdjuster::_iPadBaisisPos);
}

void UIPositionAdjuster::AdjustUI() {
  UIAdjuster::AdjustUI();
  // Must come before the reference is used below.
  if (!_rectTransform) _rectTransform = Ref<Object>(GetObject());
  // With _baisisPos.y 100, _moveDistance.y 40 and a widening factor of 0.125, y becomes 105.
  const glm::vec2 position =
      IsIpad() ? _iPadBaisisPos : _baisisPos + WideningFactor(_baseAspectRateType) * _moveDistance;
  Transform& transform = _rectTransform->GetTransform();
  transform.SetLocalPosition({position.x, position.y, transform.LocalPosition().z});
}

}  // namespace slugger
