// Widgets' shared state: alpha multiplying down the tree, visibility, the rectangle in root units, and the
// clamped fill amount of sprites.
#include "platform/ui/widget.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "platform/log/log.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/engine.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "platform/ui/ui_root.h"

namespace slugger {
namespace {

// Builds small object trees in a bare engine and reads back what widgets and sprites work out from
// them: the alpha multiplied along the parents, the rectangle in root units, the clamped fill. The
// widget tests change one property at a time on the same tree, so each expectation rests on the
// settings above it. The last test leaves the engine's tree aside and fills a lone sprite from
// JSON through the registered field list.
TEST(WidgetTest, AlphaMultipliesDownTheTreeThroughObjectsWithoutWidgets) {
  Engine engine;
  Object& ui = engine.CreateObject("UI");
  ui.AddComponent<UIRoot>();
  Widget& panel = engine.CreateObject("Panel", &ui).AddComponent<Widget>();
  Object& plain = engine.CreateObject("Group", &panel.GetObject());  // no widget: passes alpha through
  Label& label = engine.CreateObject("Label", &plain).AddComponent<Label>();
  Sprite& icon = engine.CreateObject("Icon", &label.GetObject()).AddComponent<Sprite>();

  panel.SetAlpha(0.5f);
  label.SetAlpha(0.5f);
  icon.SetAlpha(0.8f);
  // Each step multiplies by the widget's own alpha: 0.5 for the panel, 0.5 * 0.5 = 0.25 for the
  // label, 0.25 * 0.8 = 0.2 for the icon.
  EXPECT_FLOAT_EQ(panel.FinalAlpha(), 0.5f);
  EXPECT_FLOAT_EQ(label.FinalAlpha(), 0.25f);
  EXPECT_FLOAT_EQ(icon.FinalAlpha(), 0.2f);
  EXPECT_FLOAT_EQ(icon.Alpha(), 0.8f);
  // The search for a parent widget passes over "Group", which has none.
  EXPECT_EQ(label.ParentWidget(), &panel);
  EXPECT_TRUE(icon.IsShown());

  // A parent faded out hides everything below it, whatever their own alpha; a colour's alpha is not part
  // of the chain.
  panel.SetAlpha(0.0f);
  EXPECT_FLOAT_EQ(icon.FinalAlpha(), 0.0f);
  EXPECT_FALSE(icon.IsShown());
  panel.SetAlpha(1.0f);
  panel.color.a = 0.0f;
  // 1 * 0.5 * 0.8 = 0.4, although the panel's colour is now fully transparent.
  EXPECT_FLOAT_EQ(icon.FinalAlpha(), 0.4f);

  // Hidden objects and disabled widgets are not shown.
  plain.SetActive(false);
  EXPECT_FALSE(icon.IsShown());
  plain.SetActive(true);
  icon.SetEnabled(false);
  EXPECT_FALSE(icon.IsShown());
}

TEST(WidgetTest, RootRectFollowsPivotSizeScaleAndParentsUpToTheRoot) {
  Engine engine;
  Object& ui = engine.CreateObject("UI");
  ui.GetTransform().SetLocalScale(glm::vec3(0.01f));  // the root's own transform (into the world) is not counted
  ui.AddComponent<UIRoot>();
  Object& panel = engine.CreateObject("Panel", &ui);
  panel.GetTransform().SetLocalPosition({100.0f, 50.0f, 0.0f});
  panel.GetTransform().SetLocalScale({2.0f, 2.0f, 1.0f});
  Widget& widget = engine.CreateObject("Widget", &panel).AddComponent<Widget>();
  widget.GetTransform().SetLocalPosition({10.0f, 0.0f, 0.0f});
  widget.size = {40.0f, 20.0f};

  // The panel's scale applies to the child's offset: 100 + 2 * 10 = 120.
  EXPECT_EQ(widget.RootPosition(), glm::vec2(120.0f, 50.0f));
  Widget::Rect rect = widget.RootRect();
  // The size 40 x 20 doubles to 80 x 40, and the default pivot centres it on (120, 50).
  EXPECT_EQ(rect.min, glm::vec2(80.0f, 30.0f));
  EXPECT_EQ(rect.max, glm::vec2(160.0f, 70.0f));
  // This point is a corner of the rectangle, so the edges count as inside.
  EXPECT_TRUE(rect.Contains({80.0f, 70.0f}));
  EXPECT_FALSE(rect.Contains({79.0f, 50.0f}));

  widget.pivot = {0.0f, 1.0f};  // top-left corner at the position
  rect = widget.RootRect();
  // From the top-left corner at (120, 50) the rectangle runs 80 to the right and 40 down, y
  // pointing up.
  EXPECT_EQ(rect.min, glm::vec2(120.0f, 10.0f));
  EXPECT_EQ(rect.max, glm::vec2(200.0f, 50.0f));

  // A quarter turn swaps the extents.
  widget.pivot = {0.5f, 0.5f};
  widget.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
  rect = widget.RootRect();
  // Compared with a tolerance because the rotation brings in rounding errors.
  EXPECT_NEAR(rect.Size().x, 40.0f, 1e-3f);
  EXPECT_NEAR(rect.Size().y, 80.0f, 1e-3f);
  EXPECT_NEAR(rect.Center().x, 120.0f, 1e-3f);
}

TEST(SpriteTest, FillAmountIsClampedToZeroToOne) {
  Engine engine;
  Sprite& sprite = engine.CreateObject("Bar").AddComponent<Sprite>();
  // NaN needs its own row: it compares false with both limits, so a plain clamp would let it
  // through. It has to end up as 0.
  const struct {
    float given;
    float kept;
  } cases[] = {{0.25f, 0.25f},
               {0.0f, 0.0f},
               {1.0f, 1.0f},
               {-0.5f, 0.0f},
               {1.5f, 1.0f},
               {std::numeric_limits<float>::infinity(), 1.0f},
               {-std::numeric_limits<float>::infinity(), 0.0f},
               {std::numeric_limits<float>::quiet_NaN(), 0.0f}};
  for (const auto& c : cases) {
    sprite.SetFillAmount(c.given);
    EXPECT_EQ(sprite.FillAmount(), c.kept) << "given " << c.given;
  }
}

TEST(SpriteTest, ContentSetsSpriteFieldsByNameAndTheFillIsClampedOnWaking) {
  Engine engine;
  ComponentRegistry registry;
  registry.Register<Sprite>("Sprite");
  const nlohmann::json values = {{"spriteName", "btn_on"}, {"type", "Filled"}, {"fillDirection", "Radial360"},
                                 {"fillAmount", 3.0},      {"alpha", 0.5},     {"size", {64, 32}}};
  // This sprite belongs to no object, so Awake has to be called by hand below.
  Sprite sprite;
  BindContext context("test");
  ASSERT_TRUE(ReadFields(&sprite, registry.Find("Sprite")->fields, values, context));
  EXPECT_EQ(sprite.spriteName, "btn_on");
  EXPECT_EQ(sprite.type, Sprite::Type::Filled);
  EXPECT_EQ(sprite.fillDirection, Sprite::FillDirection::Radial360);
  EXPECT_EQ(sprite.size, glm::vec2(64.0f, 32.0f));
  // Reading the fields stores 3.0 without going through SetFillAmount; waking is what brings it
  // down to 1.
  sprite.Awake();
  EXPECT_EQ(sprite.FillAmount(), 1.0f);

  Log::Capture log;
  BindContext wrong("test");
  EXPECT_FALSE(ReadFields(&sprite, registry.Find("Sprite")->fields, {{"type", "Round"}}, wrong));
  EXPECT_TRUE(log.Contains("expected one of \"Simple\", \"Sliced\", \"Filled\""));
  // The rejected name leaves the earlier value in place.
  EXPECT_EQ(sprite.type, Sprite::Type::Filled);
}

}  // namespace
}  // namespace slugger
