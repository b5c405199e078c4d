#include "platform/ui/ui_root.h"

#include <algorithm>

#include "platform/device/device.h"
#include "platform/scene/engine.h"
#include "platform/scene/ref.h"

namespace slugger {
namespace {

glm::vec2 ScreenSize() {
  const Device& device = Device::Current();
  // A zero-sized window (minimised on some desktops) must not turn the conversions into divisions by zero.
  return {static_cast<float>(std::max(device.ScreenWidth(), 1)),
          static_cast<float>(std::max(device.ScreenHeight(), 1))};
}

}  // namespace

float UIRoot::VirtualHeight() const {
  const glm::vec2 screen = ScreenSize();
  return VIRTUAL_WIDTH * screen.y / screen.x;
}

float UIRoot::UnitsPerPixel() const { return VIRTUAL_WIDTH / ScreenSize().x; }

glm::vec2 UIRoot::ScreenToUI(glm::vec2 pixels) const {
  const glm::vec2 screen = ScreenSize();
  // At 1280 x 720 the scale is 0.5, so the pixel (1280, 720) becomes (640, 360) * 0.5 = (320,
  // 180).
  return (pixels - screen * 0.5f) * (VIRTUAL_WIDTH / screen.x);
}

glm::vec2 UIRoot::UIToScreen(glm::vec2 ui) const {
  const glm::vec2 screen = ScreenSize();
  return ui * (screen.x / VIRTUAL_WIDTH) + screen * 0.5f;
}

namespace {

// The root the running engine found last, remembered by that engine.
struct RememberedRoot {
  Ref<UIRoot> root;
};

}  // namespace

UIRoot* UIRoot::Find() {
  if (!Engine::HasCurrent()) return nullptr;
  Engine& engine = Engine::Current();
  Ref<UIRoot>& remembered = engine.RunState<RememberedRoot>().root;
  if (UIRoot* alive = remembered.Get()) return alive;
  remembered = engine.FindComponent<UIRoot>();
  return remembered.Get();
}

}  // namespace slugger
