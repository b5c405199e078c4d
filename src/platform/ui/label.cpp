#include "platform/ui/label.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "platform/device/device.h"
#include "platform/log/log.h"
#include "platform/text/number_text.h"
#include "platform/ui/enum_names.h"
#include "platform/ui/font_library.h"
#include "platform/ui/localization.h"
#include "platform/ui/utf8.h"

namespace slugger {
namespace {

constexpr float NO_LIMIT = std::numeric_limits<float>::infinity();

// Text laid out at one font size.
struct Layout {
  std::vector<std::string> lines;
  float width = 0.0f;      // the widest line
  bool brokeWord = false;  // a word had to be split between characters to fit the width
};

// A piece of text that a line never breaks inside: a word, a run of spaces, one Chinese character (with
// any punctuation that may not begin a line), or a line break.
struct Token {
  enum class Kind { Word, Space, Break } kind;
  std::string_view text;
};

// What measuring works in, kept from one measurement to the next so that measuring a text no longer
// than earlier ones allocates nothing (a running distance is measured every flight frame); lines short
// enough for a string to hold in itself are copied without the heap too. Labels are measured on the
// main thread only.
struct Scratch {
  std::vector<Token> tokens;
  std::string line;
  std::string pendingSpace;
  // The strings of lines laid out before, kept with their room for the lines of the next layout, so that
  // long lines set again and again allocate nothing.
  std::vector<std::string> spareLines;
  Layout layout;
  Layout shrunk[2];  // the shrinking search's candidate and the best fit so far, taking turns
};

Scratch& MeasuringScratch() {
  static Scratch scratch;
  return scratch;
}

void Tokenise(std::string_view text, std::vector<Token>& tokens) {
  tokens.clear();
  bool previousCjk = false;
  size_t position = 0;
  while (position < text.size()) {
    const size_t start = position;
    const char32_t character = DecodeUtf8(text, position);
    const std::string_view piece = text.substr(start, position - start);
    Token::Kind kind = Token::Kind::Word;
    bool joins = false;
    if (character == U'\n') {
      kind = Token::Kind::Break;
    } else if (character == U' ') {
      kind = Token::Kind::Space;
      joins = !tokens.empty() && tokens.back().kind == Token::Kind::Space;
    } else {
      // A Chinese character stands alone; closing punctuation sticks to what it closes; other
      // characters form words, which a Chinese character before them ends.
      const bool cjk = IsCjk(character);
      const bool wordBefore = !tokens.empty() && tokens.back().kind == Token::Kind::Word;
      joins = wordBefore && (IsNoBreakBefore(character) || (!cjk && !previousCjk));
      previousCjk = cjk;
    }
    if (kind != Token::Kind::Word) previousCjk = false;
    if (joins) {
      Token& back = tokens.back();
      back.text = std::string_view(back.text.data(), back.text.size() + piece.size());
    } else {
      tokens.push_back({kind, piece});
    }
  }
}

class Wrapper {
 public:
  // Lays the text out into `layout`, replacing what it held.
  Wrapper(FontLibrary& fonts, int pixelSize, float maxWidth, Layout& layout, Scratch& scratch)
      : _fonts(fonts),
        _pixelSize(pixelSize),
        _maxWidth(maxWidth),
        _layout(layout),
        _tokens(scratch.tokens),
        _line(scratch.line),
        _pendingSpace(scratch.pendingSpace),
        _spareLines(scratch.spareLines) {
    for (std::string& line : _layout.lines) _spareLines.push_back(std::move(line));
    _layout.lines.clear();
    _layout.width = 0.0f;
    _layout.brokeWord = false;
    _line.clear();
    _pendingSpace.clear();
  }

  void Wrap(std::string_view text) {
    Tokenise(text, _tokens);
    for (const Token& token : _tokens) {
      switch (token.kind) {
        case Token::Kind::Break:
          EndLine();
          _pendingSpace.clear();
          _lineOpen = true;
          break;
        case Token::Kind::Space:
          // Spaces count only between words: never at the start or the end of a line.
          if (!_line.empty()) _pendingSpace.append(token.text);
          break;
        case Token::Kind::Word: AddWord(token.text); break;
      }
    }
    if (!_line.empty() || _lineOpen) EndLine();
  }

 private:
  float Width(std::string_view piece) const { return _fonts.Width(piece, _pixelSize); }

  void AddWord(std::string_view word) {
    const float wordWidth = Width(word);
    if (!_line.empty()) {
      const float spaceWidth = _pendingSpace.empty() ? 0.0f : Width(_pendingSpace);
      if (_lineWidth + spaceWidth + wordWidth <= _maxWidth) {
        _line.append(_pendingSpace).append(word);
        _lineWidth += spaceWidth + wordWidth;
        _pendingSpace.clear();
        return;
      }
      EndLine();
    }
    _pendingSpace.clear();
    if (wordWidth <= _maxWidth) {
      _line.assign(word);
      _lineWidth = wordWidth;
      return;
    }
    // Too wide for any line: split between characters, at least one character per line.
    _layout.brokeWord = true;
    size_t position = 0;
    while (position < word.size()) {
      const size_t start = position;
      DecodeUtf8(word, position);
      const std::string_view character = word.substr(start, position - start);
      const float characterWidth = Width(character);
      if (!_line.empty() && _lineWidth + characterWidth > _maxWidth) EndLine();
      _line.append(character);
      _lineWidth += characterWidth;
    }
  }

  void EndLine() {
    // Measured whole, so kerning between the pieces counts.
    _layout.width = std::max(_layout.width, Width(_line));
    // A copy into a kept string, so both it and the scratch line keep their room for the next.
    std::string kept;
    if (!_spareLines.empty()) {
      kept = std::move(_spareLines.back());
      _spareLines.pop_back();
    }
    kept.assign(_line);
    _layout.lines.push_back(std::move(kept));
    _line.clear();
    _lineWidth = 0.0f;
    _lineOpen = false;
  }

  FontLibrary& _fonts;
  int _pixelSize;
  float _maxWidth;
  Layout& _layout;
  std::vector<Token>& _tokens;
  std::string& _line;
  float _lineWidth = 0.0f;
  std::string& _pendingSpace;
  std::vector<std::string>& _spareLines;
  bool _lineOpen = false;  // a line break opened a line that has no text yet (it still counts)
};

float Height(size_t lines, float lineHeight, float spacing) {
  if (lines == 0) return 0.0f;
  return static_cast<float>(lines) * lineHeight + static_cast<float>(lines - 1) * spacing;
}

// The text size belongs to the device, as the language does.
struct TextScaleState {
  float scale = 1.0f;
  Signal<> changed;
};

TextScaleState& TextScaleOfDevice() { return Device::Current().RunState<TextScaleState>(); }

constexpr float MIN_TEXT_SCALE = 0.5f;
constexpr float MAX_TEXT_SCALE = 2.0f;

}  // namespace

void ReadValue(const nlohmann::json& value, Label::Overflow& out, BindContext& context) {
  size_t index = 0;
  if (ReadEnumName(value, {"ShrinkContent", "ClampContent", "ResizeFreely", "ResizeHeight"}, index, context)) {
    out = static_cast<Label::Overflow>(index);
  }
}

void ReadValue(const nlohmann::json& value, Label::Alignment& out, BindContext& context) {
  size_t index = 0;
  if (ReadEnumName(value, {"Left", "Center", "Right"}, index, context)) out = static_cast<Label::Alignment>(index);
}

void ReadValue(const nlohmann::json& value, Label::Effect& out, BindContext& context) {
  size_t index = 0;
  if (ReadEnumName(value, {"None", "Shadow", "Outline"}, index, context)) out = static_cast<Label::Effect>(index);
}

Label::Label() { size = {200.0f, 40.0f}; }

void Label::Bind(Binder<Label>& b) {
  BindWidget(b);
  b.Field("text", &Label::text);
  b.Field("key", &Label::key);
  b.Field("fontSize", &Label::fontSize);
  b.Field("overflow", &Label::overflow);
  b.Field("alignment", &Label::alignment);
  b.Field("effect", &Label::effect);
  b.Field("effectColor", &Label::effectColor);
  b.Field("effectDistance", &Label::effectDistance);
  b.Field("spacingY", &Label::spacingY);
}

void Label::SetTextScale(float scale) {
  float held = scale;
  if (!(scale >= MIN_TEXT_SCALE && scale <= MAX_TEXT_SCALE)) {
    held = scale > MAX_TEXT_SCALE ? MAX_TEXT_SCALE : MIN_TEXT_SCALE;  // NaN reads as the smallest
    Log::Warning("Label: text scale " + FixedText(scale, 2) + " is outside " + FixedText(MIN_TEXT_SCALE, 1) + ".." +
                 FixedText(MAX_TEXT_SCALE, 1) + "; " + FixedText(held, 1) + " is used");
  }
  TextScaleState& state = TextScaleOfDevice();
  if (held == state.scale) return;
  state.scale = held;
  state.changed.Raise();
}

float Label::TextScale() { return TextScaleOfDevice().scale; }

Sink<>& Label::OnTextScaleChanged() { return TextScaleOfDevice().changed; }

void Label::Awake() {
  Localization::OnLanguageChanged().Subscribe(this, &Label::OnLanguageChanged);
  OnTextScaleChanged().Subscribe(this, &Label::TakeTextScale);
  _textScale = TextScale();
  ApplyKey();
  Refresh();
}

void Label::SetText(std::string value) {
  key.clear();
  text = std::move(value);
  Refresh();
}

void Label::AssignText(std::string_view value) {
  key.clear();
  text.assign(value);
  Refresh();
}

void Label::SetKey(std::string value) {
  key = std::move(value);
  ApplyKey();
  Refresh();
}

void Label::SetFontSize(int value) {
  fontSize = value;
  Refresh();
}

void Label::SetSize(glm::vec2 value) {
  size = value;
  Refresh();
}

void Label::ApplyKey() {
  if (!key.empty()) text = Localization::Get(key);
}

void Label::OnLanguageChanged() {
  if (key.empty()) return;
  ApplyKey();
  Refresh();
}

void Label::TakeTextScale() {
  _textScale = TextScale();
  Refresh();
}

void Label::Refresh() {
  // What decides the layout: the size is an input only where the label does not set it itself.
  const bool widthIsInput = overflow != Overflow::ResizeFreely;
  const bool heightIsInput = widthIsInput && overflow != Overflow::ResizeHeight;
  const bool same = _measured.fontSize == fontSize && _measured.textScale == _textScale &&
                    _measured.overflow == overflow && _measured.spacingY == spacingY &&
                    (!widthIsInput || _measured.size.x == size.x) && (!heightIsInput || _measured.size.y == size.y) &&
                    _measured.text == text;
  if (same) return;
  Measure();
  _measured.text = text;
  _measured.fontSize = fontSize;
  _measured.textScale = _textScale;
  _measured.overflow = overflow;
  _measured.spacingY = spacingY;
  _measured.size = size;
}

void Label::Measure() {
  FontLibrary& fonts = FontLibrary::Instance();
  Scratch& scratch = MeasuringScratch();
  const int full = std::max(static_cast<int>(std::lround(static_cast<float>(fontSize) * _textScale)), 1);
  const auto layoutAt = [&](Layout& into, int pixelSize, float maxWidth) {
    Wrapper(fonts, pixelSize, maxWidth, into, scratch).Wrap(text);
  };
  const auto heightOf = [&](const Layout& layout, int pixelSize) {
    return Height(layout.lines.size(), fonts.LineHeight(pixelSize), spacingY);
  };

  int printed = full;
  Layout* layout = &scratch.layout;
  switch (overflow) {
    case Overflow::ResizeFreely:
      layoutAt(*layout, full, NO_LIMIT);
      size = {layout->width, heightOf(*layout, full)};
      break;
    case Overflow::ResizeHeight:
      layoutAt(*layout, full, size.x);
      size.y = heightOf(*layout, full);
      break;
    case Overflow::ClampContent: layoutAt(*layout, full, size.x); break;
    case Overflow::ShrinkContent: {
      const auto fits = [&](const Layout& candidate, int pixelSize) {
        return !candidate.brokeWord && heightOf(candidate, pixelSize) <= size.y;
      };
      layoutAt(*layout, full, size.x);
      if (fits(*layout, full)) break;
      // The largest size from the floor up that fits; halving the range keeps the fonts opened few.
      const int floor = std::max((full + 1) / 2, 1);
      int low = floor;
      int high = full - 1;
      printed = floor;
      Layout* best = nullptr;
      Layout* candidate = &scratch.shrunk[0];
      while (low <= high) {
        const int middle = low + (high - low) / 2;
        layoutAt(*candidate, middle, size.x);
        if (fits(*candidate, middle)) {
          printed = middle;
          best = candidate;
          candidate = best == &scratch.shrunk[0] ? &scratch.shrunk[1] : &scratch.shrunk[0];
          low = middle + 1;
        } else {
          high = middle - 1;
        }
      }
      if (best != nullptr) {
        layout = best;
      } else {
        layoutAt(*layout, floor, size.x);
      }
      break;
    }
  }

  // Wrapped labels of a fixed height keep the lines that fit (always the first one).
  if (overflow == Overflow::ShrinkContent || overflow == Overflow::ClampContent) {
    const float lineHeight = fonts.LineHeight(printed);
    while (layout->lines.size() > 1 && Height(layout->lines.size(), lineHeight, spacingY) > size.y) {
      layout->lines.pop_back();
    }
    layout->width = 0.0f;
    for (const std::string& line : layout->lines) layout->width = std::max(layout->width, fonts.Width(line, printed));
  }

  _printedFontSize = static_cast<float>(printed);
  _printedSize = {layout->width, heightOf(*layout, printed)};
  // Copied into the lines already there, so both keep their room for the next measurement.
  _printedLines.assign(layout->lines.begin(), layout->lines.end());
}

}  // namespace slugger
