/*
 * Draws small scenes with SceneRenderer into an offscreen 64 by 64 target and checks the pixels
 * that come back against colours worked out by hand. Each test fills the fixture's engine through
 * the Add helpers, adjusts the returned references, calls Draw and then samples the result with At
 * or Centre. Draw goes through the cameras itself and refreshes the shared pixels and statistics,
 * so both describe the latest call only. Scenes are mostly unlit and in pure colours, which lets a
 * small colour distance tell a box, the sky or an effect apart.
 */
#include "platform/render/gl/scene_renderer.h"

#include "platform/render/gl/gl_api.h"
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "app/engine_systems.h"
#include "platform/device/png_image.h"
#include "platform/mesh/primitives.h"
#include "platform/render/atmosphere.h"
#include "platform/render/blob_shadow_projector.h"
#include "platform/render/camera.h"
#include "platform/render/camera_view.h"
#include "platform/render/gl/offscreen_context.h"
#include "platform/render/light.h"
#include "platform/render/line_renderer.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/render_world.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"

namespace slugger {
namespace {

// The target is square, which is why Draw can build its views with an aspect of 1. Half the view
// spans 32 pixels, the figure behind the pixel offsets in the tests.
constexpr int SIZE = 64;

struct Pixel {
  int r, g, b;
};

// The sum over the three channels, from 0 to 765, so a limit of 6 is shared by all channels rather
// than granted to each. Pure red against pure blue gives 510.
int Distance(Pixel a, Pixel b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

// Rounds to the nearest byte by adding a half before the cast: 0.35 gives 89.25 + 0.5, cut to 89.
// Nothing is clamped, so arguments belong in 0 to 1.
Pixel Expected(float r, float g, float b) {
  return {static_cast<int>(r * 255.0f + 0.5f), static_cast<int>(g * 255.0f + 0.5f),
          static_cast<int>(b * 255.0f + 0.5f)};
}

// A small world drawn by the scene renderer alone, cameras in the order they were added (each clearing
// as its flags ask), read back into pixels.
class SceneRendererTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    // The context has to exist before the renderer's Init, which needs OpenGL to work with. A
    // failed assertion here ends the set-up, and GoogleTest then skips the test body.
    _gl = OffscreenContext::Create(SIZE, SIZE, error);
    ASSERT_NE(_gl, nullptr) << error;
    InstallSystems(_engine);
    _renderer = std::make_unique<SceneRenderer>();
    ASSERT_TRUE(_renderer->Init(error)) << error;
  }

  // Dereferences the system without a check, so it is usable only once InstallSystems has run.
  RenderWorld& World() { return *_engine.GetSystem<RenderWorld>(); }

  Camera& AddCamera(const glm::vec3& position, const glm::vec3& euler = {0.0f, 0.0f, 0.0f}) {
    Object& object = _engine.CreateObject("Camera");
    object.GetTransform().SetLocalPosition(position);
    object.GetTransform().SetLocalEulerAngles(euler);
    Camera& camera = object.AddComponent<Camera>();
    camera.clearFlags = Camera::ClearFlags::Sky;
    // The order of this list is the drawing order in Draw, so a camera meant to lie over another
    // is added after it.
    _cameras.push_back(&camera);
    return camera;
  }
  // Zenith and horizon both have full blue while only the horizon has red, so blue marks sky at
  // any height and red tells how near the horizon a pixel looks. Fog is off so that colours stay
  // exact unless a test turns it on.
  Atmosphere& AddAtmosphere() {
    Atmosphere& atmosphere = _engine.CreateObject("Sky").AddComponent<Atmosphere>();
    atmosphere.skyZenith = {0.0f, 0.0f, 1.0f, 1.0f};
    atmosphere.skyHorizon = {1.0f, 1.0f, 1.0f, 1.0f};
    atmosphere.fog = false;
    return atmosphere;
  }
  Light& AddLight(const glm::vec3& euler, const Color& sun, const Color& ambient) {
    Object& object = _engine.CreateObject("Sun");
    object.GetTransform().SetLocalEulerAngles(euler);
    Light& light = object.AddComponent<Light>();
    light.color = sun;
    light.ambientColor = ambient;
    return light;
  }
  MeshRenderer& AddBox(const glm::vec3& position, const glm::vec3& size, const Color& color) {
    Object& object = _engine.CreateObject("Box");
    object.GetTransform().SetLocalPosition(position);
    MeshFilter& filter = object.AddComponent<MeshFilter>();
    filter.primitive = MeshFilter::Source::Box;
    filter.size = size;
    MeshRenderer& renderer = object.AddComponent<MeshRenderer>();
    renderer.color = color;
    return renderer;
  }

  // Does not step the engine: no time passes between calls, and a test changes the scene only by
  // its own writes.
  void Draw() {
    FrameStats stats;
    glViewport(0, 0, SIZE, SIZE);
    // glClear leaves the depth buffer alone while depth writes are masked, so the mask is opened
    // first in case an earlier pass left it shut.
    glDepthMask(GL_TRUE);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    for (Camera* camera : _cameras) {
      const CameraView view = CameraView::Of(*camera, 1.0f);
      if (camera->clearFlags == Camera::ClearFlags::Sky) {
        glClear(GL_DEPTH_BUFFER_BIT);
        _renderer->DrawSky(World(), view, camera->clearColor, stats);
      } else if (camera->clearFlags == Camera::ClearFlags::DepthOnly) {
        glClear(GL_DEPTH_BUFFER_BIT);
      }
      _renderer->Draw(World(), view, {SIZE, SIZE}, stats);
    }
    // Counted from zero on every call and summed over the cameras of that call.
    _stats = stats;
    _pixels = _gl->ReadPixels();
    // With the variable set to a directory, the picture is also written there as a PNG named after
    // the running test. Every Draw in a test uses that same name, and a failed write does not fail
    // the test.
    if (const char* dump = std::getenv("SCENE_TEST_DUMP")) {
      std::string error;
      WritePngImage(std::string(dump) + "/" + ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".png",
                    SIZE, SIZE, _pixels, error);
    }
  }
  // x and y from the bottom-left.
  Pixel At(int x, int y) const {
    // Four bytes a pixel, rows from the bottom: At(1, 62) starts at byte (62 * 64 + 1) * 4 =
    // 15876. Draw must have run first, and x and y must lie in 0 to 63, as nothing checks them.
    const size_t i = (static_cast<size_t>(y) * SIZE + static_cast<size_t>(x)) * 4;
    return {_pixels[i], _pixels[i + 1], _pixels[i + 2]};
  }
  Pixel Centre() const { return At(SIZE / 2, SIZE / 2); }

  Engine _engine;
  std::unique_ptr<OffscreenContext> _gl;
  // Declared after the context so that it is destroyed before it, while there is still a context
  // to release its objects in.
  std::unique_ptr<SceneRenderer> _renderer;
  std::vector<Camera*> _cameras;
  std::vector<uint8_t> _pixels;
  FrameStats _stats;
};

// The face towards the camera takes ambient plus as much sun as falls on it; an unlit renderer shows its
// own colour; the sky shows round the box.
TEST_F(SceneRendererTest, ABoxShowsItsLitColourWithTheSkyAroundIt) {
  struct Case {
    const char* name;
    glm::vec3 sunEuler;
    bool receiveLight;
    // The box's colour times (ambient + sun * cosine of the angle to the face). At 60 degrees that
    // is 0.2 + 0.5 * 0.5 = 0.45, so red is 0.5 * 0.45 = 0.225; from behind only the ambient 0.2 is
    // left, giving 0.1.
    Pixel expected;
  };
  // Colour (0.5, 0.25, 0.1); ambient 0.2, sun 0.5.
  const Case cases[] = {
      {"sun on the face", {0.0f, 0.0f, 0.0f}, true, Expected(0.35f, 0.175f, 0.07f)},
      {"sun behind the box", {0.0f, 180.0f, 0.0f}, true, Expected(0.1f, 0.05f, 0.02f)},
      {"sun at 60 degrees", {0.0f, 60.0f, 0.0f}, true, Expected(0.225f, 0.1125f, 0.045f)},
      {"unlit", {0.0f, 180.0f, 0.0f}, false, Expected(0.5f, 0.25f, 0.1f)},
  };
  AddAtmosphere();
  AddCamera({0.0f, 0.0f, -5.0f});
  Light& light = AddLight({0.0f, 0.0f, 0.0f}, {0.5f, 0.5f, 0.5f, 1.0f}, {0.2f, 0.2f, 0.2f, 1.0f});
  MeshRenderer& box = AddBox({0.0f, 0.0f, 0.0f}, {2.0f, 2.0f, 2.0f}, {0.5f, 0.25f, 0.1f, 1.0f});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    light.GetTransform().SetLocalEulerAngles(c.sunEuler);
    box.receiveLight = c.receiveLight;
    Draw();
    EXPECT_LE(Distance(Centre(), c.expected), 6) << Centre().r << " " << Centre().g << " " << Centre().b;
    // The corners look past the box at the sky (white at the horizon, blue above).
    EXPECT_GT(At(1, SIZE - 2).b, 200);
    EXPECT_GT(At(1, 1).r, 200);
  }
  // One, not four, because the statistics cover only the last case's Draw.
  EXPECT_EQ(_stats.meshesDrawn, 1);
}

TEST_F(SceneRendererTest, AMirroredBoxStillShowsItsFrontFaces) {
  AddAtmosphere();
  AddCamera({0.0f, 0.0f, -5.0f});
  MeshRenderer& box = AddBox({0.0f, 0.0f, 0.0f}, {2.0f, 2.0f, 2.0f}, {1.0f, 0.0f, 0.0f, 1.0f});
  box.receiveLight = false;
  // One negative axis mirrors the box and reverses the winding of its triangles on screen, which
  // is what face culling goes by.
  box.GetTransform().SetLocalScale({-1.0f, 1.0f, 1.0f});
  Draw();
  EXPECT_LE(Distance(Centre(), {255, 0, 0}), 6);
}

TEST_F(SceneRendererTest, TheSkyRunsFromTheHorizonUpToTheZenith) {
  AddAtmosphere();
  AddCamera({0.0f, 0.0f, 0.0f});  // level: the lower half looks below the horizon
  Draw();
  const Pixel top = At(SIZE / 2, SIZE - 1);
  const Pixel bottom = At(SIZE / 2, 0);
  // The top row looks only about 30 degrees up, well short of the zenith, so it is compared with
  // the bottom row instead of being matched to pure blue.
  EXPECT_LT(Distance(top, {0, 0, 255}), Distance(bottom, {0, 0, 255}));
  EXPECT_LE(Distance(bottom, {255, 255, 255}), 3);
  EXPECT_LE(Distance(At(SIZE / 2, SIZE / 2 - 2), {255, 255, 255}), 3);
  // Without an Atmosphere the camera's colour fills the view.
  World().Remove(*World().Atmospheres().front());
  _cameras.front()->clearColor = {1.0f, 0.0f, 0.0f, 1.0f};
  Draw();
  EXPECT_LE(Distance(At(SIZE / 2, SIZE - 1), {255, 0, 0}), 3);
}

TEST_F(SceneRendererTest, ALayerOutsideTheCullingMaskIsNotDrawn) {
  AddAtmosphere();
  Camera& camera = AddCamera({0.0f, 0.0f, -5.0f});
  MeshRenderer& box = AddBox({0.0f, 0.0f, 0.0f}, {2.0f, 2.0f, 2.0f}, {1.0f, 0.0f, 0.0f, 1.0f});
  box.receiveLight = false;
  box.GetObject().SetLayer(3);
  camera.cullingMask = ~(1 << 3);
  Draw();
  // With the box left out the middle shows the near-white sky by the horizon, far from red.
  EXPECT_GT(Distance(Centre(), {255, 0, 0}), 200);
  EXPECT_EQ(_stats.meshesDrawn, 0);
  camera.cullingMask = 1 << 3;
  Draw();
  EXPECT_LE(Distance(Centre(), {255, 0, 0}), 6);
}

TEST_F(SceneRendererTest, FogTurnsAFarObjectTowardTheFogColour) {
  Atmosphere& atmosphere = AddAtmosphere();
  atmosphere.fog = true;
  atmosphere.fogColor = {0.0f, 1.0f, 0.0f, 1.0f};
  atmosphere.fogStart = 10.0f;
  atmosphere.fogEnd = 110.0f;
  AddCamera({0.0f, 0.0f, 0.0f});
  MeshRenderer& box = AddBox({0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f}, {1.0f, 0.0f, 0.0f, 1.0f});
  box.receiveLight = false;
  struct Case {
    float z;
    // The share of fog colour, linear between start and end: a face at 60.5 gives (60.5 - 10) /
    // 100, about 0.5, and one at 5 lies before the start and gets none.
    float fog;
  };
  for (const Case c : {Case{5.0f, 0.0f}, Case{60.5f, 0.5f}, Case{100.5f, 0.9f}}) {
    SCOPED_TRACE(c.z);
    // Deep enough that the face towards the camera fills the middle pixel.
    box.GetTransform().SetLocalScale({c.z / 5.0f, c.z / 5.0f, 1.0f});
    // The box is one unit deep, so moving its centre half a unit further puts the near face at
    // exactly c.z.
    box.GetTransform().SetLocalPosition({0.0f, 0.0f, c.z + 0.5f});
    Draw();
    EXPECT_LE(Distance(Centre(), Expected(1.0f - c.fog, c.fog, 0.0f)), 12);
  }
}

TEST_F(SceneRendererTest, ADepthOnlySecondCameraDrawsOverTheFirst) {
  AddAtmosphere();
  // The two masks do not overlap, so each box is drawn by one camera only.
  AddCamera({0.0f, 0.0f, -5.0f}).cullingMask = 1 << 0;
  Camera& overlay = AddCamera({0.0f, 0.0f, -5.0f});
  overlay.clearFlags = Camera::ClearFlags::DepthOnly;
  overlay.cullingMask = 1 << 1;
  AddBox({0.0f, 0.0f, 0.0f}, {2.0f, 2.0f, 2.0f}, {1.0f, 0.0f, 0.0f, 1.0f}).receiveLight = false;
  // Behind the red box, yet drawn after a fresh depth: it shows in front.
  MeshRenderer& far = AddBox({0.0f, 0.0f, 5.0f}, {1.0f, 1.0f, 1.0f}, {0.0f, 1.0f, 0.0f, 1.0f});
  far.receiveLight = false;
  far.GetObject().SetLayer(1);
  Draw();
  EXPECT_LE(Distance(Centre(), {0, 255, 0}), 6);
  // Round it the first camera's red box stays.
  EXPECT_LE(Distance(At(SIZE / 2 + 12, SIZE / 2), {255, 0, 0}), 6);
}

TEST_F(SceneRendererTest, AShadowDiscDarkensTheGroundOnlyWhileItsSetIsActiveAndShadowsAreShown) {
  AddAtmosphere();
  AddCamera({0.0f, 6.0f, -6.0f}, {45.0f, 0.0f, 0.0f});  // looking down at the origin
  AddBox({0.0f, -0.5f, 0.0f}, {40.0f, 1.0f, 40.0f}, {1.0f, 1.0f, 1.0f, 1.0f}).receiveLight = false;
  Object& marker = _engine.CreateObject("Small");
  BlobShadowProjector& projector = marker.AddComponent<BlobShadowProjector>();
  projector.opacity = 0.5f;
  projector.fadeHeight = 4.0f;
  projector.groundHeight = 0.01f;
  projector.sizeFactor = 3.0f;
  // A caster the camera does not see (layer 2), its disc on the ground the camera does see.
  Camera& camera = *_cameras.front();
  camera.cullingMask = ~(1 << 2);
  MeshRenderer& caster = AddBox({0.0f, 0.2f, 0.0f}, {0.4f, 0.4f, 0.4f}, {1.0f, 0.0f, 0.0f, 1.0f});
  caster.shadowSet = MeshRenderer::ShadowSet::Small;
  // Were the caster visible, its red would cover the middle pixel, and the distance from white
  // would prove nothing about the disc.
  caster.GetObject().SetLayer(2);
  const Pixel ground{255, 255, 255};

  Draw();
  EXPECT_GT(Distance(Centre(), ground), 150) << "a disc under the caster";
  EXPECT_LE(Distance(At(4, SIZE / 2), ground), 3) << "plain ground beside it";

  struct Case {
    const char* name;
    bool markerActive;
    MeshRenderer::ShadowSet set;
    float casterY;
    bool shadowsShown;
  };
  // Each row breaks a single condition for the disc and leaves the others met; the risen caster
  // uses Both, for instance, so that only its height can rule it out.
  const Case plain[] = {
      {"the set's marker inactive", false, MeshRenderer::ShadowSet::Small, 0.2f, true},
      {"the caster casting into the other set", true, MeshRenderer::ShadowSet::Big, 0.2f, true},
      {"the caster risen past the fade height", true, MeshRenderer::ShadowSet::Both, 6.0f, true},
      {"the world doing without blob shadows", true, MeshRenderer::ShadowSet::Small, 0.2f, false},
  };
  for (const Case& c : plain) {
    SCOPED_TRACE(c.name);
    World().SetBlobShadowsShown(c.shadowsShown);
    marker.SetActive(c.markerActive);
    caster.shadowSet = c.set;
    caster.GetTransform().SetLocalPosition({0.0f, c.casterY, 0.0f});
    Draw();
    EXPECT_LE(Distance(Centre(), ground), 3);
  }
  // Shown again, the disc is back.
  World().SetBlobShadowsShown(true);
  // The marker and the shadow set need no restoring because the last row left them active and
  // Small. A new last row with other values would have to be undone here.
  caster.GetTransform().SetLocalPosition({0.0f, 0.2f, 0.0f});
  Draw();
  EXPECT_GT(Distance(Centre(), ground), 150);
}

TEST_F(SceneRendererTest, EffectsDraw) {
  AddAtmosphere();
  AddCamera({0.0f, 0.0f, -10.0f});
  Object& burst = _engine.CreateObject("Burst");
  ParticleSystem& particles = burst.AddComponent<ParticleSystem>();
  // No automatic play and no emission rate, so the only particles are those from Emit. Equal start
  // and end colours make their age irrelevant.
  particles.playOnAwake = false;
  particles.looping = false;
  particles.emissionRate = 0.0f;
  particles.startSpeed = 0.0f;
  particles.startLifetime = 10.0f;
  particles.startSize = 2.0f;
  particles.startColor = {1.0f, 0.0f, 0.0f, 1.0f};
  particles.endColor = {1.0f, 0.0f, 0.0f, 1.0f};
  particles.Emit(20);
  Object& stroke = _engine.CreateObject("Stroke");
  LineRenderer& line = stroke.AddComponent<LineRenderer>();
  line.SetPositions({{-10.0f, -3.0f, 0.0f}, {10.0f, -3.0f, 0.0f}});
  line.SetWidth(1.0f);
  line.startColor = line.endColor = {0.0f, 1.0f, 0.0f, 1.0f};
  Draw();
  EXPECT_LE(Distance(Centre(), {255, 0, 0}), 12) << "the burst's spot";
  // y = -3 at 10 m with a 60 degree view: a sixth of the way down from the middle.
  const int lineRow = SIZE / 2 - static_cast<int>(3.0f / (10.0f * 0.57735f) * SIZE / 2.0f);
  // The row works out as 32 - 16 = 16, since 3 / 5.7735 * 32 = 16.6 is cut to 16. The stroke is
  // one unit wide, nearly three pixels to either side of its middle, so the lost fraction does not
  // matter.
  EXPECT_LE(Distance(At(4, lineRow), {0, 255, 0}), 12) << "the line across the view";
}

TEST_F(SceneRendererTest, AMeshWhoseRevisionStepsIsDrawnWithItsNewShape) {
  AddAtmosphere();
  AddCamera({0.0f, 0.0f, -5.0f});
  auto mesh = std::make_shared<Mesh>(MakePrimitive({.size = {1.0f, 1.0f, 1.0f}}, {1.0f, 0.0f, 0.0f, 1.0f}));
  Object& object = _engine.CreateObject("Pose");
  object.AddComponent<MeshFilter>().SetMesh(mesh);
  object.AddComponent<MeshRenderer>().receiveLight = false;
  Draw();
  // The near face is 4.5 away, where half a unit is about 6 pixels. The box first ends well short
  // of this column; after the shift it covers roughly 12 to 25 pixels right of the middle, so it
  // takes in this column and leaves the centre.
  const int right = SIZE / 2 + 20;
  EXPECT_LE(Distance(Centre(), {255, 0, 0}), 6);
  EXPECT_GT(Distance(At(right, SIZE / 2), {255, 0, 0}), 200);
  // Rewritten in place, a metre and a half to the right (+x is to the right as the camera looks).
  for (glm::vec3& p : mesh->positions) p.x += 1.5f;
  // The filter still holds the same mesh pointer, so the stepped revision is what marks the
  // positions as changed.
  ++mesh->revision;
  Draw();
  EXPECT_LE(Distance(At(right, SIZE / 2), {255, 0, 0}), 6);
  EXPECT_GT(Distance(Centre(), {255, 0, 0}), 200);
  // The first Draw's upload is not in this figure, so a positive count means the rewritten mesh
  // was sent again.
  EXPECT_GT(_stats.uploadedBytes, 0);
}

}  // namespace
}  // namespace slugger
