// The interface drawn offscreen: rectangles fitted to the window, fills, alpha down the tree, depth order,
// labels in English and Chinese, and what is refused or missing drawing nothing. Pixels are checked by
// region with tolerance, never against a golden image.
#include "platform/render/gl/widget_renderer.h"

#include <gtest/gtest.h>

#include "platform/render/gl/gl_api.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/assets/resources.h"
#include "platform/device/png_image.h"
#include "platform/log/log.h"
#include "platform/render/gl/glyph_atlas.h"
#include "platform/render/gl/offscreen_context.h"
#include "platform/scene/engine.h"
#include "platform/ui/font_library.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "platform/ui/texture.h"
#include "platform/ui/ui_root.h"

namespace slugger {
namespace {

// A frame of `width` x `height` pixels with an interface root; root units map to pixels as the renderer
// fits them (640 across the width, origin at the centre).
class WidgetRendererTest : public ::testing::Test {
 protected:
  // Each test calls this first, since `ui`, `renderer` and the frame size come from here. The GL
  // context is made before the atlas and the renderer are initialised, and the renderer takes
  // references to `*glyphs` and `*resources`, so both must exist by then. It returns void because
  // the ASSERT macros need that.
  void Start(int width, int height, std::unique_ptr<Resources> content = std::make_unique<Resources>()) {
    std::string error;
    gl = OffscreenContext::Create(width, height, error);
    ASSERT_NE(gl, nullptr) << error;
    resources = std::move(content);
    glyphs = std::make_unique<GlyphAtlas>(FontLibrary::Instance());
    ASSERT_TRUE(glyphs->Init(error)) << error;
    renderer = std::make_unique<WidgetRenderer>(*glyphs, *resources);
    ASSERT_TRUE(renderer->Init(error)) << error;
    ui = &engine.CreateObject("UI");
    ui->AddComponent<UIRoot>();
  }

  // A fresh folder of this process's own (so runs side by side do not clear each other's pictures)
  // holding a green 4 x 4 picture at each relative path given.
  static std::filesystem::path FolderWithGreenPictures(const std::string& name,
                                                       const std::vector<std::string>& pictures) {
    const std::filesystem::path root =
        std::filesystem::path(::testing::TempDir()) / ("widget_renderer_" + name + "_" + std::to_string(getpid()));
    std::filesystem::remove_all(root);
    std::vector<uint8_t> green(4 * 4 * 4, 0);
    for (size_t i = 0; i < green.size(); i += 4) green[i + 1] = green[i + 3] = 255;
    for (const std::string& picture : pictures) {
      std::string error;
      EXPECT_TRUE(WritePngImage(root / picture, 4, 4, green, error)) << error;
    }
    return root;
  }

  // `position` is the sprite's centre, relative to the parent: (100, 50) with a size of 200 x 100
  // covers x 0..200 and y 0..100. Without a parent the object goes under `ui`, after whatever was
  // created there before, which decides ties in depth.
  Sprite& Rect(glm::vec2 position, glm::vec2 size, Color color, Object* parent = nullptr) {
    Object& object = engine.CreateObject("Rect", parent ? parent : ui);
    object.GetTransform().SetLocalPosition({position, 0.0f});
    Sprite& sprite = object.AddComponent<Sprite>();
    sprite.size = size;
    sprite.color = color;
    return sprite;
  }

  // Renders one frame and leaves the results in `stats` and `pixels`, which the checks below read.
  // The counters start from zero each time, so they describe the latest frame alone, and the black
  // clear lets unlit pixels stand for "nothing drawn here".
  void Draw() {
    gl->Bind();
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    stats = FrameStats{};
    renderer->Draw(engine, {gl->Width(), gl->Height()}, stats);
    pixels = gl->ReadPixels();
  }

  // The pixel under a point in root units.
  glm::ivec2 PixelOf(glm::vec2 root) const {
    // One scale serves both axes, taken from the width. At 64 x 96 it is 0.1 pixel a unit, so
    // (100, 50) becomes (10 + 32, 5 + 48) = pixel (42, 53). Row numbers grow upwards, as root y
    // does, so there is no flip.
    const float perUnit = static_cast<float>(gl->Width()) / 640.0f;
    return glm::ivec2(glm::floor(root * perUnit + glm::vec2(gl->Width(), gl->Height()) * 0.5f));
  }
  // Four bytes a pixel, rows packed without padding. The point is not range-checked, so callers
  // pass pixels inside the frame.
  const uint8_t* At(glm::ivec2 p) const { return &pixels[(static_cast<size_t>(p.y) * gl->Width() + p.x) * 4]; }
  // With no channel given, a pixel is lit when its three colours sum to more than 90 of 765, which
  // ignores faint edges. With a channel, that one must exceed 200 and the other two are not looked
  // at, so white counts as red too.
  bool Lit(glm::ivec2 p, int channel = -1) const {
    const uint8_t* c = At(p);
    return channel < 0 ? (c[0] + c[1] + c[2] > 90) : c[channel] > 200;
  }
  // The share of pixels in a root-unit rectangle that are lit.
  float LitShare(glm::vec2 low, glm::vec2 high, int channel = -1) const {
    // Both corners are clamped to the frame and both are included. A high corner of (320, 480) in
    // a 64 x 96 frame maps to (64, 96), one past the end, and becomes (63, 95).
    const glm::ivec2 a = glm::max(PixelOf(low), glm::ivec2(0));
    const glm::ivec2 b = glm::min(PixelOf(high), glm::ivec2(gl->Width() - 1, gl->Height() - 1));
    int lit = 0, all = 0;
    for (int y = a.y; y <= b.y; ++y) {
      for (int x = a.x; x <= b.x; ++x, ++all) lit += Lit({x, y}, channel) ? 1 : 0;
    }
    // A region with no pixels in the frame gives 0, which an "is empty" check would accept; keep
    // the regions inside the window.
    return all > 0 ? static_cast<float>(lit) / static_cast<float>(all) : 0.0f;
  }

  Engine engine;
  // Members are destroyed from the last to the first, so the renderer goes before the atlas and
  // the resources it was given, and the GL context outlives all three. Keep this order when adding
  // members.
  std::unique_ptr<OffscreenContext> gl;
  std::unique_ptr<Resources> resources;
  std::unique_ptr<GlyphAtlas> glyphs;
  std::unique_ptr<WidgetRenderer> renderer;
  Object* ui = nullptr;
  FrameStats stats;
  std::vector<uint8_t> pixels;
};

TEST_F(WidgetRendererTest, APlainSpriteCoversItsRectFittedToTheWindowAndNothingElse) {
  Start(64, 96);  // 10 units a pixel
  Rect({100.0f, 50.0f}, {200.0f, 100.0f}, Color{1.0f, 0.0f, 0.0f, 1.0f});
  Draw();
  // Root x 0..200, y 0..100 is pixels 32..51 across, 48..57 up.
  EXPECT_GT(LitShare({10.0f, 10.0f}, {190.0f, 90.0f}, 0), 0.99f);
  // The empty regions stop just short of the sprite. To the left and below, -10 units is pixel 31
  // across, next to the first red column at 32; on the right, 215 units is pixel 53, two past the
  // last red column at 51.
  EXPECT_EQ(LitShare({-310.0f, -470.0f}, {-10.0f, -10.0f}), 0.0f);
  EXPECT_EQ(LitShare({215.0f, 0.0f}, {310.0f, 470.0f}), 0.0f);
  EXPECT_EQ(LitShare({0.0f, 115.0f}, {200.0f, 470.0f}), 0.0f);
  // The opposite corners and their outside neighbours pin the edges to the exact pixel, which the
  // shares above would not notice.
  EXPECT_TRUE(Lit({32, 48}, 0));
  EXPECT_TRUE(Lit({51, 57}, 0));
  EXPECT_FALSE(Lit({52, 48}));
  EXPECT_FALSE(Lit({32, 58}));
  // The root object adds nothing to the count: one sprite is one widget and one draw call.
  EXPECT_EQ(stats.widgetsDrawn, 1);
  EXPECT_EQ(stats.drawCalls, 1);
}

TEST_F(WidgetRendererTest, FillsCoverTheShareTheirDirectionAndAmountSay) {
  struct Case {
    Sprite::FillDirection direction;
    bool invert;
    float amount;
    std::vector<glm::vec2> filled;  // points in the rectangle's fractions, x from the left, y from the bottom
    std::vector<glm::vec2> empty;
  };
  // Points keep at least a tenth of the rectangle away from a straight fill edge, so blending at
  // the edge cannot disturb them. For example, a horizontal fill of 0.5 ends at x = 0.5 and is
  // probed at 0.4 and 0.6.
  const std::vector<Case> cases = {
      {Sprite::FillDirection::Horizontal, false, 0.5f, {{0.1f, 0.5f}, {0.4f, 0.9f}}, {{0.6f, 0.5f}, {0.9f, 0.1f}}},
      {Sprite::FillDirection::Horizontal, true, 0.5f, {{0.6f, 0.5f}, {0.9f, 0.1f}}, {{0.1f, 0.5f}, {0.4f, 0.9f}}},
      {Sprite::FillDirection::Vertical, false, 0.25f, {{0.5f, 0.1f}}, {{0.5f, 0.4f}, {0.5f, 0.9f}}},
      {Sprite::FillDirection::Vertical, true, 0.25f, {{0.5f, 0.9f}}, {{0.5f, 0.6f}, {0.5f, 0.1f}}},
      // A quarter of the clock from twelve: the top-right quadrant; inverted, the top-left.
      {Sprite::FillDirection::Radial360,
       false,
       0.25f,
       {{0.75f, 0.75f}},
       {{0.25f, 0.75f}, {0.25f, 0.25f}, {0.75f, 0.25f}}},
      {Sprite::FillDirection::Radial360,
       true,
       0.25f,
       {{0.25f, 0.75f}},
       {{0.75f, 0.75f}, {0.25f, 0.25f}, {0.75f, 0.25f}}},
      {Sprite::FillDirection::Radial360,
       false,
       0.75f,
       {{0.75f, 0.75f}, {0.75f, 0.25f}, {0.25f, 0.25f}},
       {{0.25f, 0.75f}}},
      // From the bottom's middle, half the sweep: the left half.
      {Sprite::FillDirection::Radial180, false, 0.5f, {{0.25f, 0.5f}}, {{0.75f, 0.5f}}},
      // From the bottom-left corner, half the sweep: above the diagonal.
      {Sprite::FillDirection::Radial90, false, 0.5f, {{0.2f, 0.8f}}, {{0.8f, 0.2f}}},
      {Sprite::FillDirection::Radial90, true, 0.5f, {{0.8f, 0.2f}}, {{0.2f, 0.8f}}},
  };
  // One sprite serves all the cases. Each pass sets direction, inversion and amount anew, so no
  // case inherits a setting from the one before.
  Start(64, 96);
  Sprite& sprite = Rect({0.0f, 0.0f}, {400.0f, 400.0f}, Color{0.0f, 1.0f, 0.0f, 1.0f});
  sprite.type = Sprite::Type::Filled;
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.direction) * 10 + (c.invert ? 1 : 0));
    sprite.fillDirection = c.direction;
    sprite.invert = c.invert;
    sprite.SetFillAmount(c.amount);
    Draw();
    // Turns a fraction of the 400-unit square into a small box around that point. (0.75, 0.75)
    // gives the centre (100, 100) and the box 80..120 on both axes, which is 5 x 5 pixels.
    const auto around = [&](glm::vec2 fraction) {
      const glm::vec2 centre = (fraction - 0.5f) * 400.0f;
      return LitShare(centre - 20.0f, centre + 20.0f, 1);
    };
    for (const glm::vec2 point : c.filled) EXPECT_GT(around(point), 0.95f) << point.x << "," << point.y;
    for (const glm::vec2 point : c.empty) EXPECT_EQ(around(point), 0.0f) << point.x << "," << point.y;
  }
  // An amount of zero must leave no sliver behind, even with the inverted radial settings left
  // over from the last case.
  sprite.SetFillAmount(0.0f);
  Draw();
  EXPECT_EQ(LitShare({-200.0f, -200.0f}, {200.0f, 200.0f}), 0.0f);
}

TEST_F(WidgetRendererTest, AlphaMultipliesDownTheTreeWithTheColoursOwn) {
  Start(64, 96);
  // The panel's colour has zero alpha while its widget alpha is 0.5. The child still shows, so
  // children inherit the widget alpha and not the colour's.
  Sprite& panel = Rect({0.0f, 0.0f}, {600.0f, 900.0f}, Color{0.0f, 0.0f, 0.0f, 0.0f});  // invisible itself
  panel.SetAlpha(0.5f);
  Sprite& child = Rect({0.0f, 0.0f}, {200.0f, 200.0f}, Color{1.0f, 1.0f, 1.0f, 0.5f}, &panel.GetObject());
  child.depth = 1;
  Draw();
  // 0.5 from the panel times 0.5 from the child's own colour is 0.25, and white at a quarter over
  // black is 255 x 0.25, about 64.
  EXPECT_NEAR(At(PixelOf({0.0f, 0.0f}))[0], 64, 3);
  child.SetAlpha(0.0f);  // not shown at all
  Draw();
  EXPECT_EQ(At(PixelOf({0.0f, 0.0f}))[0], 0);
  // The panel still counts as drawn although its colour is fully transparent; the child, whose
  // widget alpha is zero, is dropped before counting.
  EXPECT_EQ(stats.widgetsDrawn, 1);
}

TEST_F(WidgetRendererTest, TheHigherDepthDrawsOnTopAndEqualDepthsKeepTreeOrder) {
  Start(64, 96);
  // Red spans x -150..50 and blue -50..150, so the centre lies in the overlap. Red is created
  // first, so it can win there by depth but not by tree order.
  Sprite& red = Rect({-50.0f, 0.0f}, {200.0f, 200.0f}, Color{1.0f, 0.0f, 0.0f, 1.0f});
  Sprite& blue = Rect({50.0f, 0.0f}, {200.0f, 200.0f}, Color{0.0f, 0.0f, 1.0f, 1.0f});
  red.depth = 2;
  blue.depth = 1;
  Draw();
  EXPECT_TRUE(Lit(PixelOf({0.0f, 0.0f}), 0));
  red.depth = 1;  // equal: the later in the tree wins
  Draw();
  EXPECT_TRUE(Lit(PixelOf({0.0f, 0.0f}), 2));
}

TEST_F(WidgetRendererTest, ALabelDrawsItsTextInsideItsRectInEnglishAndChinese) {
  Start(256, 384);  // 2.5 units a pixel
  Object& object = engine.CreateObject("Label", ui);
  object.GetTransform().SetLocalPosition({40.0f, 60.0f, 0.0f});
  Label& label = object.AddComponent<Label>();
  label.size = {400.0f, 80.0f};
  label.fontSize = 40;
  label.effect = Label::Effect::Outline;
  label.effectDistance = {2.0f, 2.0f};
  for (const char* text : {"HELLO HOME RUN", "本垒打你好"}) {
    SCOPED_TRACE(text);
    label.SetText(text);
    Draw();
    // The label is centred at (40, 60) and 400 x 80 in size, hence x -160..240 and y 20..100. The
    // lower bound proves there is ink; the upper one rules out glyphs drawn as solid blocks.
    const float inside = LitShare({-160.0f, 20.0f}, {240.0f, 100.0f});
    EXPECT_GT(inside, 0.05f);
    EXPECT_LT(inside, 0.8f);
    // The blank bands start 5 units outside the rect, which leaves room for the 2-unit outline.
    EXPECT_EQ(LitShare({-320.0f, 105.0f}, {320.0f, 480.0f}), 0.0f);
    EXPECT_EQ(LitShare({-320.0f, -480.0f}, {320.0f, 15.0f}), 0.0f);
    // Centred: the text's ink sits on both halves of the rect.
    EXPECT_GT(LitShare({-160.0f, 20.0f}, {40.0f, 100.0f}), 0.02f);
    EXPECT_GT(LitShare({40.0f, 20.0f}, {240.0f, 100.0f}), 0.02f);
  }
}

TEST_F(WidgetRendererTest, AnAtlasSpriteDrawsAndAMissingNameDrawsNothingAndIsLoggedOnce) {
  Start(64, 96);
  Sprite& sprite = Rect({0.0f, 0.0f}, {300.0f, 300.0f}, Color{1.0f, 1.0f, 1.0f, 1.0f});
  sprite.spriteName = "badge_level";
  Draw();
  EXPECT_GT(LitShare({-150.0f, -150.0f}, {150.0f, 150.0f}), 0.1f);
  EXPECT_EQ(LitShare({160.0f, -480.0f}, {320.0f, 480.0f}), 0.0f);

  // Capturing starts after the good sprite has drawn. Two frames follow, so a message written
  // every frame would be counted twice.
  Log::Capture log;
  sprite.spriteName = "no_such_sprite";
  Draw();
  Draw();
  EXPECT_EQ(LitShare({-320.0f, -480.0f}, {320.0f, 480.0f}), 0.0f);
  int mentions = 0;
  for (const Log::Line& line : log.Lines()) mentions += line.text.find("no_such_sprite") != std::string::npos ? 1 : 0;
  EXPECT_EQ(mentions, 1);
}

// A number in an atlas description that is not one, or beyond a float, is a content error naming the
// file and the JSON pointer (once per file); its sprite reads it as 0 and the others still draw.
TEST_F(WidgetRendererTest, AnAtlasNumberOfTheWrongKindIsAContentErrorAndTheRestStillDraws) {
  const std::filesystem::path root = FolderWithGreenPictures("atlas", {"content/UI/Picked.png"});
  std::ofstream(root / "content/UI/Picked.json")
      << R"({"image": "Picked.png", "sprites": [{"name": "typed", "x": 0, "y": 0, "width": "wide", "height": 4},)"
      << R"( {"name": "huge", "x": 1e39, "y": 0, "width": 4, "height": 4},)"
      << R"( {"name": "good", "x": 0, "y": 0, "width": 4, "height": 4}]})";
  Start(64, 96, std::make_unique<Resources>((root / "content").string()));
  Log::Capture log;
  Sprite& sprite = Rect({0.0f, 0.0f}, {300.0f, 300.0f}, Color{1.0f, 1.0f, 1.0f, 1.0f});
  sprite.atlas = "UI/Picked";
  sprite.spriteName = "good";
  Draw();
  EXPECT_GT(LitShare({-140.0f, -140.0f}, {140.0f, 140.0f}, 1), 0.9f);
  EXPECT_TRUE(log.ContainsExactly("content/UI/Picked.json: /sprites/0/width: expected a number"));
  for (const char* name : {"typed", "huge"}) {
    sprite.spriteName = name;
    Draw();
  }
  EXPECT_EQ(log.Lines().size(), 1u);
  std::filesystem::remove_all(root);
}

TEST_F(WidgetRendererTest, ATextureShowsItsPictureAndAnUnsafeAddressIsRefusedUnopened) {
  const std::filesystem::path root = FolderWithGreenPictures("pictures", {"content/Assets/green.png", "outside.png"});
  Start(64, 96, std::make_unique<Resources>((root / "content").string()));
  Object& object = engine.CreateObject("Picture", ui);
  Texture& texture = object.AddComponent<Texture>();
  texture.size = {200.0f, 200.0f};
  texture.address = "Assets/green.png";
  Draw();
  EXPECT_GT(LitShare({-90.0f, -90.0f}, {90.0f, 90.0f}, 1), 0.99f);

  const std::vector<std::string> unsafe = {"../outside.png", (root / "outside.png").string(), "Assets\\green.png",
                                           "Assets/../../outside.png"};
  for (const std::string& address : unsafe) {
    SCOPED_TRACE(address);
    Log::Capture log;
    texture.address = address;
    Draw();
    EXPECT_EQ(LitShare({-320.0f, -480.0f}, {320.0f, 480.0f}), 0.0f);
    EXPECT_TRUE(log.Contains("refused"));
  }
  Log::Capture log;
  texture.address = "Assets/missing.png";
  Draw();
  Draw();
  EXPECT_EQ(LitShare({-320.0f, -480.0f}, {320.0f, 480.0f}), 0.0f);
  EXPECT_EQ(log.Lines().size(), 1u);
  std::filesystem::remove_all(root);
}

// The interface's own atlas is decoded ahead, from the renderer's start: its sprites draw from the first
// frame as any other's, and a picture that does not decode says so once, when first drawn, not before.
TEST_F(WidgetRendererTest, TheInterfaceAtlasDecodedAheadDrawsAndAFailureIsToldWhenDrawn) {
  for (const bool damaged : {false, true}) {
    SCOPED_TRACE(damaged ? "damaged picture" : "picture");
    const std::filesystem::path root = FolderWithGreenPictures("ahead", {"content/UI/Atlas.png"});
    if (damaged) std::ofstream(root / "content/UI/Atlas.png", std::ios::trunc) << "no picture";
    std::ofstream(root / "content/UI/Atlas.json")
        << R"({"image": "Atlas.png", "sprites": [{"name": "block", "x": 0, "y": 0, "width": 4, "height": 4}]})";
    Log::Capture log;
    Start(64, 96, std::make_unique<Resources>((root / "content").string()));
    EXPECT_TRUE(log.Lines().empty());
    Sprite& sprite = Rect({0.0f, 0.0f}, {300.0f, 300.0f}, Color{1.0f, 1.0f, 1.0f, 1.0f});
    sprite.spriteName = "block";
    Draw();
    Draw();
    if (damaged) {
      EXPECT_EQ(LitShare({-140.0f, -140.0f}, {140.0f, 140.0f}), 0.0f);
      ASSERT_EQ(log.Lines().size(), 1u);
      EXPECT_TRUE(log.Contains("cannot be decoded"));
    } else {
      EXPECT_GT(LitShare({-140.0f, -140.0f}, {140.0f, 140.0f}, 1), 0.9f);
      EXPECT_TRUE(log.Lines().empty());
    }
    // The next case starts afresh: a new context, atlas and renderer.
    renderer.reset();
    glyphs.reset();
    engine.Destroy(*ui);
    std::filesystem::remove_all(root);
  }
}

}  // namespace
}  // namespace slugger
