#include "platform/render/gl/frame_renderer.h"

#include "platform/render/gl/offscreen_context.h"

#include <gtest/gtest.h>

#include "platform/assets/resources.h"
#include "platform/render/camera.h"
#include "platform/render/render_world.h"
#include "platform/scene/engine.h"
#include "platform/ui/font_library.h"

namespace slugger {
namespace {

TEST(FrameRendererTest, ACameraThatClearsToAColourFillsTheFrame) {
  std::string error;
  auto gl = OffscreenContext::Create(64, 48, error);
  ASSERT_NE(gl, nullptr) << error;
  Engine engine;
  engine.AddSystem<RenderWorld>(engine);
  Object& object = engine.CreateObject("Cam");
  Camera& camera = object.AddComponent<Camera>();
  camera.clearFlags = Camera::ClearFlags::SolidColor;
  camera.clearColor = Color{1.0f, 0.5f, 0.0f, 1.0f};
  Resources resources;
  auto renderer = FrameRenderer::Create(resources, FontLibrary::Instance(), error);
  ASSERT_NE(renderer, nullptr) << error;
  engine.Frame(1.0 / 60.0);
  renderer->Draw(engine, {gl->Width(), gl->Height()});
  const auto pixels = gl->ReadPixels();
  EXPECT_EQ(pixels[0], 255);
  EXPECT_NEAR(pixels[1], 128, 1);
  EXPECT_EQ(pixels[2], 0);
  EXPECT_EQ(renderer->Stats().cameras, 1);
}

}  // namespace
}  // namespace slugger
