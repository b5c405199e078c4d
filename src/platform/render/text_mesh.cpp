/*
 * Fills a TextMesh from content and has the RenderWorld know it while it is enabled. Bind ties
 * JSON member names to fields, and the two enum fields are read by the ReadValue overloads here,
 * which turn a name into its place in a list.
 */
#include "platform/render/text_mesh.h"

#include "platform/render/render_world.h"
#include "platform/ui/enum_names.h"

namespace slugger {

void ReadValue(const nlohmann::json& value, TextMesh::Anchor& out, BindContext& context) {
  size_t index = 0;
  // The names must stand in the order of the enum's declaration, because the place is cast
  // straight to it: "MiddleCenter" is 4.
  if (ReadEnumName(value,
                   {"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter", "MiddleRight", "LowerLeft",
                    "LowerCenter", "LowerRight"},
                   index, context)) {
    out = static_cast<TextMesh::Anchor>(index);
  }
}

void ReadValue(const nlohmann::json& value, TextMesh::Alignment& out, BindContext& context) {
  size_t index = 0;
  if (ReadEnumName(value, {"Left", "Center", "Right"}, index, context)) out = static_cast<TextMesh::Alignment>(index);
}

void TextMesh::Bind(Binder<TextMesh>& b) {
  b.Field("text", &TextMesh::text);
  b.Field("color", &TextMesh::color);
  b.Field("characterSize", &TextMesh::characterSize);
  b.Field("fontSize", &TextMesh::fontSize);
  b.Field("lineSpacing", &TextMesh::lineSpacing);
  b.Field("anchor", &TextMesh::anchor);
  b.Field("alignment", &TextMesh::alignment);
}

void TextMesh::OnEnable() { RenderWorld::Join(*this); }
void TextMesh::OnDisable() { RenderWorld::Leave(*this); }

}  // namespace slugger
