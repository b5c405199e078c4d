// The field's 3D texts as a player sees them from the plate on a 540 x 960 phone screen, through the
// shipped scene's own camera: every sign's value and word and the number of every distance flag stand at
// least 9 pixels tall, and no sign is cut by the screen's edges.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include "app/game.h"
#include "core/user_data.h"
#include "field/flag_point.h"
#include "game/game_manager.h"
#include "platform/render/camera.h"
#include "platform/render/camera_view.h"
#include "platform/render/text_mesh.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/ui/font_library.h"

namespace slugger {
namespace {

constexpr glm::vec2 SCREEN{540.0f, 960.0f};
constexpr float LEAST_READABLE_PIXELS = 9.0f;

// Where a text's glyphs lie on the screen: the height of its capitals and digits in pixels, and the
// left and right ends of its line.
struct OnScreen {
  float glyphHeight = 0.0f;
  float left = 0.0f;
  float right = 0.0f;
  bool inFront = true;
};

OnScreen Project(const TextMesh& text, const CameraView& view) {
  FontLibrary& fonts = FontLibrary::Instance();
  constexpr int PIXEL_SIZE = 100;
  // Font pixels to the text's own units: a line stands LineHeight() tall.
  const float k = text.LineHeight() / fonts.LineHeight(PIXEL_SIZE);
  FontLibrary::GlyphBitmap digit;
  fonts.RenderGlyph(U'0', PIXEL_SIZE, digit);
  const float glyph = static_cast<float>(digit.height) * k;
  const float width = fonts.Width(text.Text(), PIXEL_SIZE) * k;
  // The middle of the line's block in the text's plane, from its anchor.
  float middle = 0.0f;
  const auto anchor = text.anchor;
  if (anchor == TextMesh::Anchor::LowerLeft || anchor == TextMesh::Anchor::LowerCenter ||
      anchor == TextMesh::Anchor::LowerRight) {
    middle = text.LineHeight() / 2.0f;
  } else if (anchor == TextMesh::Anchor::UpperLeft || anchor == TextMesh::Anchor::UpperCenter ||
             anchor == TextMesh::Anchor::UpperRight) {
    middle = -text.LineHeight() / 2.0f;
  }
  const glm::mat4 world = text.GetObject().GetTransform().WorldMatrix();
  OnScreen out;
  const auto at = [&](float x, float y) {
    bool inFront = true;
    const glm::vec2 pixels = view.ToPixels(glm::vec3(world * glm::vec4(x, y, 0.0f, 1.0f)), SCREEN, inFront);
    out.inFront = out.inFront && inFront;
    return pixels;
  };
  out.glyphHeight = glm::length(at(0.0f, middle + glyph / 2.0f) - at(0.0f, middle - glyph / 2.0f));
  const glm::vec2 a = at(-width / 2.0f, middle);
  const glm::vec2 b = at(width / 2.0f, middle);
  out.left = std::min(a.x, b.x);
  out.right = std::max(a.x, b.x);
  return out;
}

TEST(FieldTexts, SignsAndFlagsReadFromThePlateOnAPhoneScreen) {
  for (const char* language : {"en", "zh"}) {
    SCOPED_TRACE(language);
    Game::Settings settings;
    settings.language = language;
    settings.screenWidth = static_cast<int>(SCREEN.x);
    settings.screenHeight = static_cast<int>(SCREEN.y);
    Game game(settings);
    ASSERT_TRUE(game.Start());
    game.Frame();
    GameManager* manager = GameManager::Instance();
    ASSERT_NE(manager, nullptr);
    // Flags where a short hit, a middling one and a long one come down.
    for (const float z : {30.0f, 63.0f, 100.0f}) manager->CreateFlagAt({-8.0f, 0.0f, z}, 40, false);
    game.Frame();

    const Object* cameraObject = game.GetEngine().Find("CameraRig/CameraFollow/Shake/Cam1");
    ASSERT_NE(cameraObject, nullptr);
    const CameraView view = CameraView::Of(*cameraObject->GetComponent<Camera>(), SCREEN.x / SCREEN.y);

    int signs = 0;
    int flags = 0;
    game.GetEngine().ForEachObject([&](Object& object) {
      const TextMesh* text = object.GetComponent<TextMesh>();
      const FlagPoint* flag = object.GetComponent<FlagPoint>();
      if (flag != nullptr) text = flag->textMesh.Get();
      const bool sign = object.Name() == "Word" || object.Name() == "Value";
      if (text == nullptr || (!sign && flag == nullptr) || !text->IsActiveAndEnabled()) return;
      const OnScreen seen = Project(*text, view);
      SCOPED_TRACE(object.Name() + " \"" + text->Text() + "\" from " + std::to_string(seen.left) + " to " +
                   std::to_string(seen.right) + " px");
      ASSERT_TRUE(seen.inFront);
      EXPECT_GE(seen.glyphHeight, LEAST_READABLE_PIXELS);
      if (sign) {
        // Whole on the screen, or (a zone far to a side) wholly beyond its edge: never cut by it.
        EXPECT_FALSE(seen.left < 0.0f && seen.right > 0.0f) << "cut by the screen's left edge";
        EXPECT_FALSE(seen.left < SCREEN.x && seen.right > SCREEN.x) << "cut by the screen's right edge";
        if (seen.left >= 0.0f && seen.right <= SCREEN.x) ++signs;
      } else {
        ++flags;
      }
    });
    EXPECT_EQ(signs, 10) << "the word and the value of the middle zone's, both three-point zones' and both "
                            "plain field's signs are on the screen";
    EXPECT_EQ(flags, 3);
  }
}

}  // namespace
}  // namespace slugger
