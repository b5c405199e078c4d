/*
 * Walks a UTF-8 line once, moving a pen along the baseline and emitting a quad for each glyph with
 * ink. The atlas supplies metrics and texture coordinates, its font library the kerning.
 */
#include "platform/render/gl/glyph_line.h"

#include "platform/render/gl/glyph_atlas.h"
#include "platform/ui/font_library.h"
#include "platform/ui/utf8.h"

namespace slugger {

float GlyphLine::Lay(GlyphAtlas& atlas, std::string_view utf8, int pixelSize, std::vector<Placed>& out) {
  out.clear();
  float pen = 0.0f;
  char32_t previous = 0;
  size_t position = 0;
  while (position < utf8.size()) {
    const char32_t character = DecodeUtf8(utf8, position);
    // Control characters leave previous alone, so the characters on either side of one are still
    // kerned as a pair.
    if (character < 0x20) continue;
    if (previous != 0) pen += atlas.Fonts().Kerning(previous, character, pixelSize);
    previous = character;
    const GlyphAtlas::Glyph& glyph = atlas.Get(character, pixelSize);
    if (glyph.size.x > 0 && glyph.size.y > 0) {
      Placed placed;
      // With top 10 and a height of 12, the quad spans y from -2 to 10, reaching below the
      // baseline.
      placed.min = {pen + static_cast<float>(glyph.left), static_cast<float>(glyph.top - glyph.size.y)};
      placed.max = {pen + static_cast<float>(glyph.left + glyph.size.x), static_cast<float>(glyph.top)};
      placed.uvTopLeft = glyph.uvMin;
      placed.uvBottomRight = glyph.uvMax;
      out.push_back(placed);
    }
    pen += glyph.advance;
  }
  return pen;
}

}  // namespace slugger
