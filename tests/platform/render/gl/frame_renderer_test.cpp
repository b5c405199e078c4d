#include "platform/render/gl/frame_renderer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include <glm/vec3.hpp>

#include "app/engine_systems.h"
#include "platform/assets/resources.h"
#include "platform/device/device.h"
#include "platform/render/atmosphere.h"
#include "platform/render/camera.h"
#include "platform/render/gl/gl_api.h"
#include "platform/render/gl/offscreen_context.h"
#include "platform/render/blob_shadow_projector.h"
#include "platform/render/light.h"
#include "platform/render/line_renderer.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/text_mesh.h"
#include "platform/scene/engine.h"
#include "platform/ui/font_library.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "platform/ui/ui_root.h"

namespace slugger {
namespace {

constexpr int WIDTH = 108;
constexpr int HEIGHT = 192;

struct Pixel {
  int r, g, b;
};

class FrameRendererTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    _gl = OffscreenContext::Create(WIDTH, HEIGHT, error);
    ASSERT_NE(_gl, nullptr) << error;
    _device.SetScreenSize(WIDTH, HEIGHT);
    InstallSystems(_engine);
    _renderer = FrameRenderer::Create(_resources, FontLibrary::Instance(), error);
    ASSERT_NE(_renderer, nullptr) << error;
  }

  Camera& AddCamera(const glm::vec3& position, const glm::vec3& euler) {
    Object& object = _engine.CreateObject("Camera");
    object.GetTransform().SetLocalPosition(position);
    object.GetTransform().SetLocalEulerAngles(euler);
    return object.AddComponent<Camera>();
  }

  void Draw() {
    _engine.Frame(1.0 / 60.0);
    _renderer->Draw(_engine, {WIDTH, HEIGHT});
    _pixels = _gl->ReadPixels();
  }
  // The game's screen as the middle of the frame.
  void DrawInto(const FrameRenderer::ScreenRect& screen) {
    _device.SetScreenSize(screen.size.x, screen.size.y);
    _engine.Frame(1.0 / 60.0);
    _renderer->Draw(_engine, {WIDTH, HEIGHT}, screen);
    _pixels = _gl->ReadPixels();
  }
  // Sky above the horizon, a lit green field below, a white label near the top.
  void BuildFixedScene();
  Object& AddInterfaceRoot() {
    Object& ui = _engine.CreateObject("UI");
    ui.SetLayer(5);
    ui.AddComponent<UIRoot>();
    return ui;
  }
  // A plain rectangle of `color` on the interface.
  Sprite& AddPanel(Object& parent, const char* name, glm::vec2 size, Color color, int depth) {
    Object& object = _engine.CreateObject(name, &parent);
    object.SetLayer(5);
    Sprite& sprite = object.AddComponent<Sprite>();
    sprite.size = size;
    sprite.color = color;
    sprite.depth = depth;
    return sprite;
  }
  // A red box on the interface, `units` across.
  void AddInterfaceModel(Object& parent, float units) {
    Object& model = _engine.CreateObject("Model", &parent);
    model.SetLayer(5);
    model.GetTransform().SetLocalScale(glm::vec3(units));
    model.AddComponent<MeshFilter>().primitive = MeshFilter::Source::Box;
    MeshRenderer& renderer = model.AddComponent<MeshRenderer>();
    renderer.color = Color{1.0f, 0.0f, 0.0f, 1.0f};
    renderer.receiveLight = false;
  }
  // x and y from the bottom-left.
  Pixel At(int x, int y) const {
    const size_t i = (static_cast<size_t>(y) * WIDTH + static_cast<size_t>(x)) * 4;
    return {_pixels[i], _pixels[i + 1], _pixels[i + 2]};
  }
  // How many pixels of the rows [y0, y1) pass `test`.
  template <class Test>
  int Count(int y0, int y1, Test test) const {
    int count = 0;
    for (int y = y0; y < y1; ++y) {
      for (int x = 0; x < WIDTH; ++x) count += test(At(x, y)) ? 1 : 0;
    }
    return count;
  }

  Device _device{std::filesystem::path(), "en"};
  Device::Use _useDevice{_device};
  Engine _engine;
  Resources _resources;
  std::unique_ptr<OffscreenContext> _gl;
  std::unique_ptr<FrameRenderer> _renderer;
  std::vector<uint8_t> _pixels;
};

TEST_F(FrameRendererTest, ACameraThatClearsToAColourFillsTheFrame) {
  Camera& camera = AddCamera({0, 0, 0}, {0, 0, 0});
  camera.clearFlags = Camera::ClearFlags::SolidColor;
  camera.clearColor = Color{1.0f, 0.5f, 0.0f, 1.0f};
  Draw();
  const Pixel corner = At(0, 0);
  EXPECT_EQ(corner.r, 255);
  EXPECT_NEAR(corner.g, 128, 1);
  EXPECT_EQ(corner.b, 0);
  EXPECT_EQ(_renderer->Stats().cameras, 1);
}

// A fixed scene as the game shows it: sky above the horizon, a lit green field below, a white label near
// the top. The checks are by region and colour family, so another rasteriser's rounding does not matter.
void FrameRendererTest::BuildFixedScene() {
  Object& sun = _engine.CreateObject("Light");
  sun.GetTransform().SetLocalEulerAngles({50.0f, -30.0f, 0.0f});
  sun.AddComponent<Light>();
  sun.AddComponent<Atmosphere>();
  Camera& camera = AddCamera({0.0f, 2.0f, -10.0f}, {0.0f, 0.0f, 0.0f});
  camera.clearFlags = Camera::ClearFlags::Sky;

  Object& field = _engine.CreateObject("Field");
  MeshFilter& filter = field.AddComponent<MeshFilter>();
  filter.primitive = MeshFilter::Source::Box;
  filter.size = {400.0f, 0.1f, 400.0f};
  field.AddComponent<MeshRenderer>().color = Color{0.36f, 0.75f, 0.29f, 1.0f};

  Object& ui = _engine.CreateObject("UI");
  ui.SetLayer(5);
  ui.AddComponent<UIRoot>();
  Object& caption = _engine.CreateObject("Caption", &ui);
  caption.SetLayer(5);
  caption.GetTransform().SetLocalPosition({0.0f, 450.0f, 0.0f});
  Label& label = caption.AddComponent<Label>();
  label.SetSize({600.0f, 160.0f});
  label.SetFontSize(140);
  label.SetText("123M");
  label.color = Color{1.0f, 1.0f, 1.0f, 1.0f};
}

TEST_F(FrameRendererTest, TheFixedSceneShowsSkyFieldAndLabelWhereTheyBelong) {
  BuildFixedScene();
  Draw();

  auto skyBlue = [](Pixel p) { return p.b > 180 && p.b > p.r + 20 && p.g > p.r; };
  auto grass = [](Pixel p) { return p.g > p.r + 30 && p.g > p.b + 30; };
  auto white = [](Pixel p) { return p.r > 235 && p.g > 235 && p.b > 235; };
  const int row = WIDTH;
  // The upper third below the label is sky, the lower third is field.
  EXPECT_GT(Count(HEIGHT * 2 / 3 - 20, HEIGHT * 2 / 3, skyBlue), row * 20 * 9 / 10);
  EXPECT_GT(Count(0, HEIGHT / 3, grass), row * (HEIGHT / 3) * 9 / 10);
  // The label (root y 450 of 1138: the rows around 0.9 of the height) has white strokes, and the sky
  // elsewhere has none.
  const int labelRow = HEIGHT / 2 + static_cast<int>(450.0f / 640.0f * WIDTH);
  EXPECT_GT(Count(labelRow - 8, labelRow + 8, white), 40);
  EXPECT_EQ(Count(HEIGHT / 2, labelRow - 20, white), 0);
}

// The browser draws through GLES 3.0 (WebGL 2) with the same calls and the same shaders behind another
// version line: the fixed scene with every kind of effect on it, drawn again in an ES context, gives the
// same picture.
TEST_F(FrameRendererTest, AnEsContextDrawsTheFixedSceneAsDesktopGlDoes) {
  BuildFixedScene();
  Object& burst = _engine.CreateObject("Burst");
  burst.GetTransform().SetLocalPosition({-2.0f, 3.0f, 0.0f});
  ParticleSystem& particles = burst.AddComponent<ParticleSystem>();
  particles.playOnAwake = false;
  particles.emissionRate = 0.0f;
  particles.startSpeed = 0.0f;
  particles.startLifetime = 10.0f;
  particles.startSize = 1.0f;
  particles.startColor = particles.endColor = {1.0f, 0.0f, 0.0f, 1.0f};
  particles.Emit(5);
  LineRenderer& line = _engine.CreateObject("Stroke").AddComponent<LineRenderer>();
  line.SetPositions({{-10.0f, 1.0f, 5.0f}, {10.0f, 1.0f, 5.0f}});
  line.SetWidth(0.5f);
  line.startColor = line.endColor = {1.0f, 1.0f, 0.0f, 1.0f};
  Object& marker = _engine.CreateObject("Small");
  marker.AddComponent<BlobShadowProjector>().opacity = 0.5f;
  Object& caster = _engine.CreateObject("Caster");
  caster.GetTransform().SetLocalPosition({2.0f, 0.3f, 0.0f});
  caster.AddComponent<MeshFilter>().primitive = MeshFilter::Source::Sphere;
  caster.AddComponent<MeshRenderer>().shadowSet = MeshRenderer::ShadowSet::Small;
  Object& sign = _engine.CreateObject("Sign");
  sign.GetTransform().SetLocalPosition({0.0f, 1.0f, 0.0f});
  TextMesh& text = sign.AddComponent<TextMesh>();
  text.SetText("HR");
  text.fontSize = 40;
  Draw();
  const std::vector<uint8_t> desktop = _pixels;
  _renderer.reset();
  _gl.reset();
  std::string error;
  _gl = OffscreenContext::Create(WIDTH, HEIGHT, error, OffscreenContext::Api::Gles30);
  ASSERT_NE(_gl, nullptr) << error;
  const std::string version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  ASSERT_EQ(version.rfind("OpenGL ES 3", 0), 0u) << version;
  _renderer = FrameRenderer::Create(_resources, FontLibrary::Instance(), error);
  ASSERT_NE(_renderer, nullptr) << error;
  Draw();
  ASSERT_EQ(_pixels.size(), desktop.size());
  int differing = 0;
  for (size_t i = 0; i < desktop.size(); ++i) differing += std::abs(_pixels[i] - desktop[i]) > 1 ? 1 : 0;
  EXPECT_EQ(differing, 0);
  EXPECT_GT(_renderer->Stats().cameras, 0);
}

// A model placed on the interface (its layer, under the root) is drawn in the root's units over the
// widgets, though no scene camera sees that layer; the scene cameras do not draw it in the world.
TEST_F(FrameRendererTest, ModelsOnTheInterfaceAreDrawnInRootUnitsOverTheWidgets) {
  Camera& camera = AddCamera({0.0f, 0.0f, -10.0f}, {0.0f, 0.0f, 0.0f});
  camera.clearFlags = Camera::ClearFlags::SolidColor;
  camera.clearColor = Color{0.0f, 0.0f, 1.0f, 1.0f};
  camera.cullingMask = ~(1 << 5);

  Object& ui = _engine.CreateObject("UI");
  ui.SetLayer(5);
  ui.AddComponent<UIRoot>();
  Object& model = _engine.CreateObject("Model", &ui);
  model.SetLayer(5);
  // 320 units across: the middle half of the frame's width.
  model.GetTransform().SetLocalScale(glm::vec3(320.0f));
  MeshFilter& filter = model.AddComponent<MeshFilter>();
  filter.primitive = MeshFilter::Source::Box;
  MeshRenderer& renderer = model.AddComponent<MeshRenderer>();
  renderer.color = Color{1.0f, 0.0f, 0.0f, 1.0f};
  renderer.receiveLight = false;
  Draw();

  auto red = [](Pixel p) { return p.r > 200 && p.g < 60 && p.b < 60; };
  EXPECT_TRUE(red(At(WIDTH / 2, HEIGHT / 2)));
  EXPECT_TRUE(red(At(WIDTH / 2 + WIDTH / 5, HEIGHT / 2)));
  const Pixel outside = At(WIDTH / 10, HEIGHT / 2);
  EXPECT_GT(outside.b, 200) << "beyond the box's 320 units the camera's clear colour shows";
  // In the world the unit-scaled box would stand 10 m ahead of the camera, filling the frame; the
  // camera does not see the interface's layer.
  EXPECT_GT(At(WIDTH / 2, HEIGHT / 10).b, 200);
}

// A frame wider than the game's screen: the scene, the cameras' clears and the interface stay on the
// screen in its middle, and the sides show the side colour.
TEST_F(FrameRendererTest, AScreenInTheMiddleOfAWiderFrameLeavesItsSidesFilled) {
  Camera& camera = AddCamera({0, 0, 0}, {0, 0, 0});
  camera.clearFlags = Camera::ClearFlags::SolidColor;
  camera.clearColor = Color{0.0f, 0.0f, 1.0f, 1.0f};
  Object& ui = AddInterfaceRoot();
  // Wider than the root's 640 units: drawn beyond the screen's edges it would reach the sides.
  AddPanel(ui, "Wide", {2000.0f, 100.0f}, Color{0.0f, 1.0f, 0.0f, 1.0f}, 0);
  DrawInto({{30, 0}, {48, HEIGHT}});

  const auto side = [](Pixel p) { return p.r == 0x1F && p.g == 0x2A && p.b == 0x44; };
  for (const int y : {2, HEIGHT / 2, HEIGHT - 2}) {
    EXPECT_TRUE(side(At(5, y))) << y;
    EXPECT_TRUE(side(At(29, y))) << y;
    EXPECT_TRUE(side(At(78, y))) << y;
    EXPECT_TRUE(side(At(WIDTH - 1, y))) << y;
  }
  EXPECT_GT(At(31, 10).b, 200) << "the camera's clear fills the screen";
  EXPECT_GT(At(76, HEIGHT - 10).b, 200);
  EXPECT_GT(At(54, HEIGHT / 2).g, 200) << "the interface's middle is the screen's middle";
  EXPECT_GT(At(31, HEIGHT / 2).g, 200);
}

// Models on the interface stand over the widgets of their own screen, and a panel drawn above every
// screen (a full-screen advert) covers them.
TEST_F(FrameRendererTest, APanelAboveTheScreensCoversTheModelsOnThem) {
  Camera& camera = AddCamera({0.0f, 0.0f, -10.0f}, {0.0f, 0.0f, 0.0f});
  camera.clearFlags = Camera::ClearFlags::SolidColor;
  camera.clearColor = Color{0.0f, 0.0f, 0.0f, 1.0f};
  camera.cullingMask = ~(1 << 5);
  Object& ui = AddInterfaceRoot();
  Object& popUp = _engine.CreateObject("PopUp", &ui);
  popUp.SetLayer(5);
  AddPanel(popUp, "Back", {600.0f, 600.0f}, Color{0.0f, 0.0f, 1.0f, 1.0f}, 3);
  AddInterfaceModel(popUp, 320.0f);
  Sprite& advert = AddPanel(ui, "Advert", {642.0f, 1140.0f}, Color{0.0f, 1.0f, 0.0f, 1.0f}, 4);
  advert.GetObject().SetActive(false);
  Draw();
  EXPECT_GT(At(WIDTH / 2, HEIGHT / 2).r, 200) << "the model over its own pop-up's back";
  EXPECT_GT(At(WIDTH / 10, HEIGHT / 2).b, 200);

  advert.GetObject().SetActive(true);
  Draw();
  const Pixel middle = At(WIDTH / 2, HEIGHT / 2);
  EXPECT_GT(middle.g, 200) << "the advert covers the model";
  EXPECT_LT(middle.r, 60);
}

}  // namespace
}  // namespace slugger
