// GlyphAtlas: the glyphs of the game's fonts rendered through SDL2_ttf into one GL texture, each glyph
// once per pixel size, packed in rows as they are first asked for; a full atlas is cleared and refilled
// on demand (logged once), and its generation changes so that callers holding texture coordinates lay
// their text out again. Text is laid out with the same faces FontLibrary measures with, so what is drawn
// is what was measured. The texture is one channel of coverage, which shaders read as white of that
// alpha, and holds a block of full coverage so that plain rectangles draw from it too. Needs a current GL 3.3 or GLES 3.0 context
// from Init on; main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <glm/vec2.hpp>

namespace slugger {

class FontLibrary;

class GlyphAtlas {
 public:
  static constexpr int SIZE = 2048;
  // Pixel sizes asked for are clamped to this range.
  static constexpr int MIN_PIXEL_SIZE = 4;
  static constexpr int MAX_PIXEL_SIZE = 256;

  // A glyph's place in the texture and its metrics in pixels at its size: `left` from the pen to the
  // bitmap's left edge, `top` from the baseline up to its top edge. A glyph without ink (a space, a
  // character no face has) has an empty size and only advances the pen.
  struct Glyph {
    glm::vec2 uvMin{0.0f};
    glm::vec2 uvMax{0.0f};
    glm::ivec2 size{0};
    int left = 0;
    int top = 0;
    float advance = 0.0f;
  };

  explicit GlyphAtlas(FontLibrary& fonts);
  ~GlyphAtlas();
  GlyphAtlas(const GlyphAtlas&) = delete;
  GlyphAtlas& operator=(const GlyphAtlas&) = delete;

  // Creates the texture; false with `error` when GL refuses it.
  bool Init(std::string& error);

  // The glyph at a pixel size, rendered and uploaded on first ask. The reference stays valid until the
  // next call.
  const Glyph& Get(char32_t character, int pixelSize);
  FontLibrary& Fonts() { return _fonts; }
  unsigned int Texture() const;
  // A texture coordinate of full coverage (white, opaque).
  glm::vec2 SolidUv() const;
  // Changes every time the atlas is cleared to make room.
  uint64_t Generation() const;
  // Glyphs rasterised so far at their sizes (after the last clear).
  size_t GlyphCount() const;
  // Bytes uploaded since the last call.
  int64_t TakeUploadedBytes();

 private:
  struct State;
  void Clear();
  FontLibrary& _fonts;
  std::unique_ptr<State> _state;
};

}  // namespace slugger
