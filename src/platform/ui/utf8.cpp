/*
 * Decodes one code point at a time and classifies code points for line breaking. The decoder moves
 * the position forward on every path, so a loop over any text ends.
 */
#include "platform/ui/utf8.h"

namespace slugger {

char32_t DecodeUtf8(std::string_view text, size_t& position) {
  constexpr char32_t REPLACEMENT = 0xFFFD;
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  // The caller must pass a position inside the text; it is read here before any length check.
  const unsigned char lead = byte(position);
  size_t length = 0;
  char32_t value = 0;
  char32_t smallest = 0;
  if (lead < 0x80) {
    ++position;
    return lead;
  } else if ((lead & 0xE0) == 0xC0) {
    length = 2;
    value = lead & 0x1F;
    // The smallest value that needs this length; a lower result is an overlong form.
    smallest = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3;
    value = lead & 0x0F;
    smallest = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4;
    value = lead & 0x07;
    smallest = 0x10000;
  } else {
    // A stray continuation byte, or a lead of 0xF8 and above.
    ++position;
    return REPLACEMENT;
  }
  if (position + length > text.size()) {
    ++position;
    return REPLACEMENT;
  }
  for (size_t i = 1; i < length; ++i) {
    const unsigned char next = byte(position + i);
    if ((next & 0xC0) != 0x80) {
      // Skipping one byte keeps what follows readable: C3 41 gives U+FFFD, then 'A'.
      ++position;
      return REPLACEMENT;
    }
    // Each continuation byte adds six bits: E3 81 82 goes 0x3, 0xC1, 0x3042.
    value = (value << 6) | (next & 0x3F);
  }
  // Overlong forms, surrogates and values past the last code point are not characters.
  if (value < smallest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
    ++position;
    return REPLACEMENT;
  }
  position += length;
  return value;
}

bool IsCjk(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF)        // radicals, punctuation, kana, ideographs
         || (c >= 0xAC00 && c <= 0xD7AF)     // Hangul syllables
         || (c >= 0xF900 && c <= 0xFAFF)     // compatibility ideographs
         || (c >= 0xFE30 && c <= 0xFE4F)     // compatibility forms
         || (c >= 0xFF00 && c <= 0xFFEF)     // full-width forms
         || (c >= 0x20000 && c <= 0x3FFFF);  // supplementary ideographs
}

// ASCII marks and their full-width forms are separate cases because nothing is normalised first.
bool IsNoBreakBefore(char32_t c) {
  switch (c) {
    case U'!':
    case U')':
    case U',':
    case U'.':
    case U':':
    case U';':
    case U'?':
    case U']':
    case U'}':
    case U'、':
    case U'。':
    case U'，':
    case U'．':
    case U'：':
    case U'；':
    case U'！':
    case U'？':
    case U'）':
    case U'】':
    case U'」':
    case U'』':
    case U'》':
    case U'〉':
    case U'”':
    case U'’':
    case U'…':
    case U'～':
    case U'ー': return true;
    default: return false;
  }
}

}  // namespace slugger
