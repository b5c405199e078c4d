// GlyphAtlas: the glyphs of the game's fonts rendered through SDL2_ttf into one GL texture, each glyph
// once per pixel size, packed in rows as they are first asked for; a full atlas is cleared and refilled
// on the next frame's demand. Text is laid out with the same faces FontLibrary measures with, so what is
// drawn is what was measured. Needs a current GL 3.3 context; main thread only.
#pragma once

#include <memory>
#include <string>

namespace slugger {

class FontLibrary;

class GlyphAtlas {
 public:
  explicit GlyphAtlas(FontLibrary& fonts);
  ~GlyphAtlas();
  GlyphAtlas(const GlyphAtlas&) = delete;
  GlyphAtlas& operator=(const GlyphAtlas&) = delete;

  bool Init(std::string& error);

 private:
  struct State;
  FontLibrary& _fonts;
  std::unique_ptr<State> _state;
};

}  // namespace slugger
