// 3D texts drawn offscreen: in front of the camera, hidden by what is nearer, fogged by the scene's
// atmosphere, and left out on a layer the camera does not see.
#include "platform/render/gl/text_mesh_renderer.h"

#include <gtest/gtest.h>

#include "platform/render/gl/gl_api.h"

#include <string>
#include <vector>

#include "platform/render/atmosphere.h"
#include "platform/render/camera.h"
#include "platform/render/camera_view.h"
#include "platform/render/gl/glyph_atlas.h"
#include "platform/render/gl/offscreen_context.h"
#include "platform/render/render_world.h"
#include "platform/render/text_mesh.h"
#include "platform/scene/engine.h"
#include "platform/ui/font_library.h"
#include "support/installed_system.h"

namespace slugger {
namespace {

// Draws white "88" text into a 96 x 96 offscreen frame and counts pixels by colour. One lambda
// clears the frame, draws the world through the camera, reads the pixels back and sorts them; it
// captures by reference, so changes to the sign, the camera or the sky between calls show in the
// next frame. The plain draw comes first as the baseline: without its white pixels the later zero
// counts would prove nothing.
TEST(TextMeshRendererTest, ATextInFrontOfTheCameraDrawsUnlessNearerDepthHidesItAndIsFogged) {
  constexpr int SIZE = 96;
  std::string error;
  // Created before the glyph atlas and the renderer, so it is destroyed after both of them.
  auto gl = OffscreenContext::Create(SIZE, SIZE, error);
  ASSERT_NE(gl, nullptr) << error;
  Engine engine;
  RenderWorld& world = testing_support::InstallSystemsKeeping<RenderWorld>(engine);
  Camera& camera = engine.CreateObject("Camera").AddComponent<Camera>();
  Object& sign = engine.CreateObject("Sign");
  sign.GetTransform().SetLocalPosition({0.0f, 0.0f, 5.0f});
  TextMesh& text = sign.AddComponent<TextMesh>();
  text.SetText("88");
  text.characterSize = 2.0f;  // a line two metres tall, five metres away
  text.color = Color{1.0f, 1.0f, 1.0f, 1.0f};
  GlyphAtlas glyphs(FontLibrary::Instance());
  ASSERT_TRUE(glyphs.Init(error)) << error;
  TextMeshRenderer renderer(glyphs);
  ASSERT_TRUE(renderer.Init(error)) << error;

  struct Counts {
    int white = 0, red = 0, outsideMiddle = 0;
  };
  const auto draw = [&](double clearDepth) {
    gl->Bind();
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClearDepth(clearDepth);
    // glClear leaves depth alone while depth writes are off, so they are switched on in case an
    // earlier draw left them off.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    FrameStats stats;
    renderer.Draw(world, CameraView::Of(camera, 1.0f), stats);
    const std::vector<uint8_t> pixels = gl->ReadPixels();
    Counts counts;
    for (int y = 0; y < SIZE; ++y) {
      for (int x = 0; x < SIZE; ++x) {
        const uint8_t* p = &pixels[(static_cast<size_t>(y) * SIZE + x) * 4];
        // Strict bounds: 25 to 71 on both axes.
        const bool middle = x > SIZE / 4 && x < SIZE * 3 / 4 && y > SIZE / 4 && y < SIZE * 3 / 4;
        if (p[0] > 200 && p[1] > 200) counts.white += middle ? 1 : 0;
        if (p[0] > 200 && p[1] < 60) counts.red += middle ? 1 : 0;
        if (!middle && p[0] + p[1] + p[2] > 60) ++counts.outsideMiddle;
      }
    }
    return counts;
  };

  Counts seen = draw(1.0);
  EXPECT_GT(seen.white, 100);
  EXPECT_EQ(seen.outsideMiddle, 0);
  // A surface nearer than the text everywhere (its depth already in the buffer) hides it.
  EXPECT_EQ(draw(0.5).white, 0);

  sign.SetLayer(9);
  camera.cullingMask = ~(1 << 9);
  EXPECT_EQ(draw(1.0).white, 0);
  // Restored so that the fogged draw below sees the sign again.
  camera.cullingMask = Camera::EVERYTHING;

  Atmosphere& atmosphere = engine.CreateObject("Sky").AddComponent<Atmosphere>();
  atmosphere.fogColor = Color{1.0f, 0.0f, 0.0f, 1.0f};
  atmosphere.fogStart = 1.0f;
  // Fog is complete at two metres and the text stands at five, so white must turn fully red.
  atmosphere.fogEnd = 2.0f;
  seen = draw(1.0);
  EXPECT_EQ(seen.white, 0);
  EXPECT_GT(seen.red, 100);
}

}  // namespace
}  // namespace slugger
