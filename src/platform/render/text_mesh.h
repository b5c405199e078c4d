// TextMesh: a text drawn in the 3D scene (the distance on a flag, a number over the field), placed by its
// object's transform. The renderer lays the text out from these fields; nothing here needs a font.
#pragma once

#include <string>
#include <utility>

#include <nlohmann/json_fwd.hpp>

#include "platform/render/render_slot.h"
#include "platform/scene/binder.h"
#include "platform/scene/color.h"
#include "platform/scene/component.h"

namespace slugger {

class TextMesh : public Component {
 public:
  // Which point of the text's block sits at the object's origin.
  enum class Anchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
  };
  // How lines of a text of several lines are set against each other.
  enum class Alignment { Left, Center, Right };

  std::string text;
  Color color;
  // World units per font unit: a line is fontSize × characterSize / 10 world units tall, so a text of font
  // size 10 and character size 1 stands one unit tall.
  float characterSize = 1.0f;
  int fontSize = 10;
  float lineSpacing = 1.0f;
  Anchor anchor = Anchor::MiddleCenter;
  Alignment alignment = Alignment::Center;

  // "text", "color", "characterSize", "fontSize", "lineSpacing", "anchor" ("UpperLeft" ... "LowerRight"),
  // "alignment" ("Left", "Center", "Right").
  static void Bind(Binder<TextMesh>& b);

  void SetText(std::string value) { text = std::move(value); }
  const std::string& Text() const { return text; }
  // The height of one line in world units before the object's scale.
  float LineHeight() const { return static_cast<float>(fontSize) * characterSize / 10.0f; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class RenderWorld;
  RenderSlot _renderSlot;
};

void ReadValue(const nlohmann::json& value, TextMesh::Anchor& out, BindContext& context);
void ReadValue(const nlohmann::json& value, TextMesh::Alignment& out, BindContext& context);

}  // namespace slugger
