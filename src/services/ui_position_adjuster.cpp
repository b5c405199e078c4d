/*
 * Places an element from its base position, the screen's widening and any notch shift.
 */
#include "services/ui_position_adjuster.h"

#include "core/define.h"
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
  // Without a target set by content, the component places its own object.
  if (!_rectTransform) _rectTransform = Ref<Object>(GetObject());
  const glm::vec2 position =
      IsIpad() ? _iPadBaisisPos : _baisisPos + WideningFactor(_baseAspectRateType) * _moveDistance;
  Transform& transform = _rectTransform->GetTransform();
  // Sets x and y outright, which discards the previous notch shift, so repeated adjusting does not
  // accumulate it; z is kept.
  transform.SetLocalPosition({position.x, position.y, transform.LocalPosition().z});
  // Added as a step of its own, as the stored layouts were shifted after their placement.
  if (_notchShare != 0.0f && Define::IsIphoneX()) {
    transform.SetLocalPosition(transform.LocalPosition() + glm::vec3(0.0f, _notchShare * Define::IPHONE_X_TOP_Y, 0.0f));
  }
}

// Shares from several calls add up. Adjusting here places the element even before its own Awake,
// which then skips the work.
void UIPositionAdjuster::AddNotchShift(float share) {
  _notchShare += share;
  Adjust();
}

}  // namespace slugger
