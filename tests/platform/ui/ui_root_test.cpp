// Conversions between pointer pixels (origin bottom-left) and root units (640 across, origin centred).
#include "platform/ui/ui_root.h"

#include <gtest/gtest.h>

#include "platform/device/device.h"
#include "platform/scene/engine.h"

namespace slugger {
namespace {

// Checks UIRoot's mapping between screen pixels and root units, and the static lookup of the
// current root. The width is 640 units on every screen and the height follows the aspect ratio, so
// 540 x 960 pixels give about 1137.8 units. Each case installs its own Device before building the
// engine and root that are measured against it.
TEST(UIRootTest, ConvertsBetweenScreenPixelsAndRootUnits) {
  const struct {
    int width, height;
    float virtualHeight;
  } screens[] = {{540, 960, 640.0f * 960.0f / 540.0f}, {1125, 2436, 640.0f * 2436.0f / 1125.0f}};
  for (const auto& screen : screens) {
    SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height));
    Device device(std::filesystem::path(), "en");
    device.SetScreenSize(screen.width, screen.height);
    // Declared after the device and before the engine, so destruction runs in reverse: engine,
    // then this use, then the device.
    Device::Use use(device);
    Engine engine;
    UIRoot& root = engine.CreateObject("UI").AddComponent<UIRoot>();
    EXPECT_EQ(UIRoot::Find(), &root);

    const glm::vec2 pixels(static_cast<float>(screen.width), static_cast<float>(screen.height));
    EXPECT_FLOAT_EQ(root.VirtualHeight(), screen.virtualHeight);
    // The centre, the corners and the middle of the top edge.
    EXPECT_EQ(root.ScreenToUI(pixels * 0.5f), glm::vec2(0.0f));
    const glm::vec2 bottomLeft = root.ScreenToUI({0.0f, 0.0f});
    EXPECT_FLOAT_EQ(bottomLeft.x, -320.0f);
    EXPECT_FLOAT_EQ(bottomLeft.y, -screen.virtualHeight / 2);
    const glm::vec2 topRight = root.ScreenToUI(pixels);
    EXPECT_FLOAT_EQ(topRight.x, 320.0f);
    EXPECT_FLOAT_EQ(topRight.y, screen.virtualHeight / 2);
    const glm::vec2 top = root.ScreenToUI({pixels.x / 2, pixels.y});
    EXPECT_FLOAT_EQ(top.x, 0.0f);
    EXPECT_FLOAT_EQ(top.y, screen.virtualHeight / 2);

    // The last point lies above the top edge of the first screen, about 568.9, so the conversions
    // must not clamp to the visible area.
    for (const glm::vec2 ui : {glm::vec2(-320.0f, 0.0f), glm::vec2(100.0f, -250.5f), glm::vec2(0.0f, 600.0f)}) {
      const glm::vec2 back = root.ScreenToUI(root.UIToScreen(ui));
      EXPECT_NEAR(back.x, ui.x, 1e-3f);
      EXPECT_NEAR(back.y, ui.y, 1e-3f);
    }
  }
}

TEST(UIRootTest, FindForgetsARootThatIsDestroyed) {
  Engine engine;
  Object& first = engine.CreateObject("UI");
  UIRoot& root = first.AddComponent<UIRoot>();
  EXPECT_EQ(UIRoot::Find(), &root);
  engine.Destroy(first);
  // No frame runs after Destroy, so the lookup must already be empty here.
  EXPECT_EQ(UIRoot::Find(), nullptr);
  UIRoot& next = engine.CreateObject("UI").AddComponent<UIRoot>();
  EXPECT_EQ(UIRoot::Find(), &next);
}

}  // namespace
}  // namespace slugger
