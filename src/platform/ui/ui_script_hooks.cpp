/*
 * Registers one describer for each of four widget classes, which copies the live state of a widget
 * into a JSON object. The Widget describer writes the shared state; the Label, Sprite and Texture
 * ones write only what their own class adds.
 */
#include "platform/ui/ui_script_hooks.h"

#include <nlohmann/json.hpp>

#include "platform/script/script_registry.h"
#include "platform/script/script_values.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "platform/ui/texture.h"
#include "platform/ui/widget.h"

namespace slugger {
namespace {

using json = nlohmann::json;

json Vector(glm::vec2 value) { return json::array({ScriptValues::Float(value.x), ScriptValues::Float(value.y)}); }

// The array order is red, green, blue, alpha.
json ColorOf(const Color& color) {
  return json::array({ScriptValues::Float(color.r), ScriptValues::Float(color.g), ScriptValues::Float(color.b),
                      ScriptValues::Float(color.a)});
}

}  // namespace

void RegisterUiScriptHooks(ScriptRegistry& registry) {
  ComponentDescribers& describers = registry.Describers();
  describers.Add<Widget>([](const Widget& widget, json& out) {
    out["depth"] = widget.depth;
    out["color"] = ColorOf(widget.color);
    out["alpha"] = ScriptValues::Float(widget.Alpha());
    // Own and inherited alpha are reported apart: 0.5 under a parent of 0.5 gives alpha 0.5 and
    // finalAlpha 0.25.
    out["finalAlpha"] = ScriptValues::Float(widget.FinalAlpha());
    // False also for an active widget whose final alpha is 0.
    out["visible"] = widget.IsShown();
    out["size"] = Vector(widget.size);
    // In root units from the screen's centre, not in pixels.
    out["position"] = Vector(widget.RootPosition());
  });
  describers.Add<Label>([](const Label& label, json& out) {
    out["text"] = label.Text();
    out["key"] = label.key;
    out["fontSize"] = label.fontSize;
    out["printedFontSize"] = ScriptValues::Float(label.PrintedFontSize());
    out["printedSize"] = Vector(label.PrintedSize());
  });
  describers.Add<Sprite>([](const Sprite& sprite, json& out) {
    out["atlas"] = sprite.atlas;
    out["spriteName"] = sprite.spriteName;
    out["fillAmount"] = ScriptValues::Float(sprite.FillAmount());
  });
  describers.Add<Texture>([](const Texture& texture, json& out) { out["address"] = texture.address; });
}

}  // namespace slugger
