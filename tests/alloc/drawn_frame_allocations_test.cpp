// A frame the GL backend has drawn before, drawn again, allocates nothing: the cameras' order, the
// interface's widgets by depth, the meshes' placements and batches all reuse what the last frame held.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/engine_systems.h"
#include "platform/assets/resources.h"
#include "platform/device/device.h"
#include "platform/render/camera.h"
#include "platform/render/gl/frame_renderer.h"
#include "platform/render/gl/offscreen_context.h"
#include "platform/render/light.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/engine.h"
#include "platform/ui/font_library.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "platform/ui/ui_root.h"
#include "support/counting_new.h"

namespace slugger {
namespace {

constexpr int WIDTH = 108;
constexpr int HEIGHT = 192;

TEST(DrawnFrameAllocations, AFrameDrawnAgainAllocatesNothing) {
  std::string error;
  const std::unique_ptr<OffscreenContext> gl = OffscreenContext::Create(WIDTH, HEIGHT, error);
  ASSERT_NE(gl, nullptr) << error;
  Device device{std::filesystem::path(), "en"};
  const Device::Use useDevice{device};
  device.SetScreenSize(WIDTH, HEIGHT);
  Engine engine;
  InstallSystems(engine);
  Resources resources;
  const std::unique_ptr<FrameRenderer> renderer = FrameRenderer::Create(resources, FontLibrary::Instance(), error);
  ASSERT_NE(renderer, nullptr) << error;

  engine.CreateObject("Light").AddComponent<Light>();
  // Two cameras of one depth, a third in front: their order is settled every frame.
  for (const int depth : {1, 0, 0}) {
    Object& object = engine.CreateObject("Camera");
    object.GetTransform().SetLocalPosition({0.0f, 1.0f, -5.0f});
    object.AddComponent<Camera>().depth = static_cast<float>(depth);
  }
  for (int i = 0; i < 6; ++i) {
    Object& box = engine.CreateObject("Box");
    box.GetTransform().SetLocalPosition({static_cast<float>(i) - 3.0f, 0.0f, 2.0f});
    box.AddComponent<MeshFilter>().primitive = MeshFilter::Source::Box;
    box.AddComponent<MeshRenderer>();
  }
  Object& ui = engine.CreateObject("UI");
  ui.SetLayer(5);
  ui.AddComponent<UIRoot>();
  // Widgets of equal and different depths, so sorting them has ties to keep.
  for (const int depth : {2, 1, 1, 0}) {
    Object& panel = engine.CreateObject("Panel", &ui);
    panel.SetLayer(5);
    Sprite& sprite = panel.AddComponent<Sprite>();
    sprite.size = {40.0f, 20.0f};
    sprite.depth = depth;
  }
  Object& text = engine.CreateObject("Distance", &ui);
  text.SetLayer(5);
  text.AddComponent<Label>().SetText("123M");

  for (int i = 0; i < 3; ++i) {
    engine.Frame(1.0 / 60.0);
    renderer->Draw(engine, {WIDTH, HEIGHT});
  }
  testing::AllocationCount counted;
  {
    const testing::CountedSpan span;
    for (int i = 0; i < 10; ++i) renderer->Draw(engine, {WIDTH, HEIGHT});
    counted = span.Counted();
  }
  EXPECT_EQ(counted.count, 0u) << counted.count << " allocations, " << counted.bytes << " bytes in 10 frames";
  EXPECT_EQ(renderer->Stats().cameras, 3);
  EXPECT_GT(renderer->Stats().meshesDrawn, 0);
}

}  // namespace
}  // namespace slugger
