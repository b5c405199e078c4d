// What `find` says of widgets: label text, sprite name, fill amount, colour, own and final alpha, visibility.
#include "platform/ui/ui_script_hooks.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/scene/engine.h"
#include "platform/script/script_registry.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "platform/ui/texture.h"
#include "platform/ui/widget.h"

namespace slugger {
namespace {

using nlohmann::json;

// Builds a panel at half alpha with a label, a sprite and a texture under it, then reads each one
// back as JSON through the describers that registering the hooks put in the registry. The children
// keep their own alpha of 1, so the 0.5 they report as final comes from the panel.
TEST(UiScriptHooksTest, DescribesEveryWidgetWithItsOwnDetails) {
  ScriptRegistry registry;
  RegisterUiScriptHooks(registry);
  const ComponentDescribers& describers = registry.Describers();

  Engine engine;
  Widget& panel = engine.CreateObject("Panel").AddComponent<Widget>();
  panel.SetAlpha(0.5f);
  Label& label = engine.CreateObject("Total", &panel.GetObject()).AddComponent<Label>();
  label.color = {1.0f, 0.5f, 0.0f, 1.0f};
  label.SetText("123M");
  Sprite& sprite = engine.CreateObject("Bar", &panel.GetObject()).AddComponent<Sprite>();
  sprite.spriteName = "gauge";
  sprite.SetFillAmount(0.4f);
  Texture& texture = engine.CreateObject("Picture", &panel.GetObject()).AddComponent<Texture>();
  texture.address = "Assets/SpriteForUI/NewEnemy/newenemy_cloud_1.png";
  // Switching off the object, not the widget, is what must turn "visible" false below.
  texture.GetObject().SetActive(false);

  const json labelDescription = describers.Describe(label);
  EXPECT_EQ(labelDescription["text"], "123M");
  // JSON numbers compare by value, so the integer 1 here matches a stored 1.0.
  EXPECT_EQ(labelDescription["color"], json::array({1, 0.5, 0, 1}));
  EXPECT_EQ(labelDescription["alpha"], 1);
  EXPECT_EQ(labelDescription["finalAlpha"], 0.5);
  EXPECT_EQ(labelDescription["visible"], true);

  const json spriteDescription = describers.Describe(sprite);
  EXPECT_EQ(spriteDescription["spriteName"], "gauge");
  // 0.4f widened to double is not equal to 0.4, so the description has to hold the short decimal
  // rather than the widened float.
  EXPECT_EQ(spriteDescription["fillAmount"], 0.4);
  EXPECT_FALSE(spriteDescription.contains("text"));

  const json textureDescription = describers.Describe(texture);
  EXPECT_EQ(textureDescription["address"], texture.address);
  EXPECT_EQ(textureDescription["visible"], false);

  EXPECT_EQ(describers.Describe(panel)["alpha"], 0.5);
}

}  // namespace
}  // namespace slugger
