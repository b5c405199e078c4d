/*
 * Holds the screen measurements and the adjusting cycle shared by the layout adjusters. Adjust
 * subscribes once and runs the virtual AdjustUI, which later size changes call directly.
 */
#include "services/ui_adjuster.h"

#include <algorithm>

#include "platform/device/device.h"
#include "platform/ui/enum_names.h"

namespace slugger {
namespace {

// Width / height of the device's screen; the device keeps both sides positive.
float ScreenRatio() {
  const Device& device = Device::Current();
  return static_cast<float>(device.ScreenWidth()) / static_cast<float>(device.ScreenHeight());
}

}  // namespace

void UIAdjuster::AdjustUI() { _currentAspectRate = ScreenRatio(); }

void UIAdjuster::Awake() {
  // Adjust may already have run through another component, in which case the layout is current.
  if (!_adjusted) Adjust();
}

void UIAdjuster::Adjust() {
  if (!_adjusted) {
    _adjusted = true;
    Device::Current().ScreenSizeChanged().Subscribe(this, &UIAdjuster::OnScreenSizeChanged);
  }
  AdjustUI();
}

void UIAdjuster::OnScreenSizeChanged(int, int) { AdjustUI(); }

bool UIAdjuster::IsIpad() { return Device::Current().ModelName().find("iPad") != std::string::npos; }

// The two forms are reciprocals: for a 640 x 960 design on a 768 x 1024 screen, the height form
// gives 1.125 and the width form about 0.889.
float UIAdjuster::GetScreenSizeRate(glm::vec2 designSize, bool isStandardHeight) {
  const Device& device = Device::Current();
  const auto width = static_cast<float>(device.ScreenWidth());
  const auto height = static_cast<float>(device.ScreenHeight());
  if (isStandardHeight) return (designSize.y / designSize.x) / (height / width);
  return (designSize.x / designSize.y) / (width / height);
}

float UIAdjuster::GetScreenSizeRate() { return GetScreenSizeRate(SCREEN_SIZE_DEFULT, false); }

// When the proportions differ, one difference is positive and the other negative, so the larger
// measures the mismatch in either direction.
float UIAdjuster::GetScreenSizeRateDistance(glm::vec2 designSize) {
  const Device& device = Device::Current();
  const auto width = static_cast<float>(device.ScreenWidth());
  const auto height = static_cast<float>(device.ScreenHeight());
  return std::max(designSize.x / designSize.y - width / height, designSize.y / designSize.x - height / width);
}

glm::vec2 UIAdjuster::DesignSize(AspectRateType type) {
  return type == AspectRateType::iPhone5 ? SCREEN_SIZE_640_1136 : SCREEN_SIZE_640_960;
}

// A 768 x 1024 screen against 640 x 960 gives 0.75 / 0.667 - 1 = 0.125; a 640 x 1136 screen gives
// about -0.155, clamped to 0.
float UIAdjuster::WideningFactor(AspectRateType type) {
  return std::max(1.0f / GetScreenSizeRate(DesignSize(type), false) - 1.0f, 0.0f);
}

void ReadValue(const nlohmann::json& value, UIAdjuster::AspectRateType& out, BindContext& context) {
  size_t index = 0;
  // The index is cast straight to the enum, so the names must stay in the order of its values.
  if (ReadEnumName(value, {"iPhone4", "iPhone5"}, index, context)) out = static_cast<UIAdjuster::AspectRateType>(index);
}

}  // namespace slugger
