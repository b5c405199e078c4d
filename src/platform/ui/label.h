// Label: a text widget. The text is either set by code or, when `key` is set, taken from Localization and
// kept in step with the interface language. The text is measured with the game's fonts (FontLibrary), so
// the printed lines, font size and size are known without a window; the renderer draws what is printed.
//
// Overflow decides what happens when the text does not fit `size`:
//   ShrinkContent  the printed font size goes down until the wrapped text fits (never below half of
//                  `fontSize`); what still does not fit at that floor is clamped
//   ClampContent   the text is wrapped at the width and the lines beyond the height are cut
//   ResizeFreely   no wrapping except at line breaks; `size` becomes the printed text's size
//   ResizeHeight   wrapped at the width, which is kept; `size.y` becomes the printed text's height
// Lines break at spaces and between Chinese characters; a word wider than the label breaks between
// characters. Measuring happens when the text, the key, the font size, the overflow or the size change
// through this class (SetText, SetKey, SetFontSize, SetSize), when the language changes and in Awake;
// code that writes the public fields directly calls Refresh() afterwards. Refresh() costs a comparison
// when nothing changed, so it never measures on a frame where nothing did.
//
// The interface's text size (SetTextScale, per device like the language) multiplies every label's font
// size before it is measured: a label keeps its box, so under ShrinkContent a larger text that no longer
// fits shrinks back as any other would. Labels measure again when it changes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <nlohmann/json_fwd.hpp>

#include "platform/event/event.h"
#include "platform/scene/binder.h"
#include "platform/scene/color.h"
#include "platform/ui/widget.h"

namespace slugger {

class Label : public Widget {
 public:
  enum class Overflow { ShrinkContent, ClampContent, ResizeFreely, ResizeHeight };
  enum class Alignment { Left, Center, Right };
  enum class Effect { None, Shadow, Outline };

  std::string text;
  std::string key;
  int fontSize = 32;
  Overflow overflow = Overflow::ShrinkContent;
  Alignment alignment = Alignment::Center;
  Effect effect = Effect::None;
  Color effectColor{0.0f, 0.0f, 0.0f, 1.0f};
  glm::vec2 effectDistance{1.0f, 1.0f};
  // Extra space between lines, in root units.
  float spacingY = 0.0f;

  Label();

  // Fields as Widget, and "text", "key", "fontSize", "overflow" ("ShrinkContent" ...), "alignment"
  // ("Left", "Center", "Right"), "effect" ("None", "Shadow", "Outline"), "effectColor", "effectDistance",
  // "spacingY".
  static void Bind(Binder<Label>& b);

  void Awake() override;

  // Sets the text shown. A label that had a key lets go of it: code has taken the text over, so a later
  // language change does not overwrite it.
  void SetText(std::string value);
  // The same, copied into the text the label already holds, so a text set again and again keeps its room.
  void AssignText(std::string_view value);
  const std::string& Text() const { return text; }
  // Sets the localisation key and takes the text from the current language (empty: keeps the text).
  void SetKey(std::string value);
  void SetFontSize(int value);
  void SetSize(glm::vec2 value);
  // Measures again if the text, font size, overflow or size differ from the last measurement.
  void Refresh();

  // The factor every label's font size is printed at (1 until set; at least 0.5, at most 2, as a value
  // outside is logged and held to). Raises OnTextScaleChanged when it changed.
  static void SetTextScale(float scale);
  static float TextScale();
  static Sink<>& OnTextScaleChanged();

  // The font size the text is printed at (fontSize times the text scale, or below when shrunk to fit).
  float PrintedFontSize() const { return _printedFontSize; }
  // The size of the printed text (its lines' widest width and their total height), in root units.
  glm::vec2 PrintedSize() const { return _printedSize; }
  // The printed lines, after wrapping and clamping.
  const std::vector<std::string>& PrintedLines() const { return _printedLines; }

 private:
  struct Measured {
    std::string text;
    int fontSize = -1;
    Overflow overflow = Overflow::ShrinkContent;
    glm::vec2 size{-1.0f};
    float spacingY = 0.0f;
    float textScale = 1.0f;
  };

  void ApplyKey();
  void Measure();
  void OnLanguageChanged();
  void TakeTextScale();

  Measured _measured;
  float _textScale = 1.0f;  // the interface's text size, as last heard
  float _printedFontSize = 0.0f;
  glm::vec2 _printedSize{0.0f};
  std::vector<std::string> _printedLines;
};

// Content reads the enums by their member names.
void ReadValue(const nlohmann::json& value, Label::Overflow& out, BindContext& context);
void ReadValue(const nlohmann::json& value, Label::Alignment& out, BindContext& context);
void ReadValue(const nlohmann::json& value, Label::Effect& out, BindContext& context);

}  // namespace slugger
