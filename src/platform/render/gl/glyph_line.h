// GlyphLine: one line of UTF-8 text laid out glyph by glyph from the glyph atlas at a pixel size: where
// each inked glyph's bitmap sits relative to the pen's start on the baseline (pixels, y up), with kerning
// between characters of one face as measuring applies it. The interface and the 3D texts share it so
// both set text the same way.
#pragma once

#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

namespace slugger {

class GlyphAtlas;

class GlyphLine {
 public:
  struct Placed {
    glm::vec2 min{0.0f};  // bottom-left, pixels from the pen's start on the baseline
    glm::vec2 max{0.0f};  // top-right
    glm::vec2 uvTopLeft{0.0f};
    glm::vec2 uvBottomRight{0.0f};
  };

  // Replaces `out` with the line's inked glyphs (capacity kept) and returns the pen's travel, the line's
  // width in pixels. Control characters take no room, as in measuring.
  static float Lay(GlyphAtlas& atlas, std::string_view utf8, int pixelSize, std::vector<Placed>& out);
};

}  // namespace slugger
