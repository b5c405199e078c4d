/*
 * Rasterises glyphs on demand and packs them in rows, left to right and top down, into one
 * single-channel texture. Get answers from the map when it can; otherwise it renders the bitmap,
 * finds it a place, uploads it and caches its texture coordinates and metrics. When no row is
 * left, Clear wipes texture and map together and packing begins again. Each Clear steps the
 * generation, which tells holders of older coordinates that these no longer apply.
 */
#include "platform/render/gl/glyph_atlas.h"

#include "platform/render/gl/gl_api.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "platform/log/log.h"
#include "platform/render/gl/gl_program.h"
#include "platform/ui/font_library.h"

namespace slugger {
namespace {

// Glyphs are kept apart by a pixel so that linear filtering never reads a neighbour.
constexpr int PADDING = 1;
// The solid block in the corner; its middle texel is sampled.
constexpr int SOLID = 4;
// The size fills the upper 32 bits and the character the lower, so 'A' (65) at 20 pixels is 20 *
// 2^32 + 65 and shares no key with another size.
uint64_t KeyOf(char32_t character, int pixelSize) {
  return (static_cast<uint64_t>(pixelSize) << 32) | static_cast<uint64_t>(character);
}

}  // namespace

struct GlyphAtlas::State {
  GLuint texture = 0;
  std::unordered_map<uint64_t, Glyph> glyphs;
  // The row being filled: its top, height so far, and the next free x.
  int rowTop = 0;
  int rowHeight = 0;
  int cursorX = 0;
  uint64_t generation = 0;
  bool loggedFull = false;
  int64_t uploaded = 0;
  FontLibrary::GlyphBitmap bitmap;  // reused for every rendering
};

GlyphAtlas::GlyphAtlas(FontLibrary& fonts) : _fonts(fonts), _state(std::make_unique<State>()) {}

GlyphAtlas::~GlyphAtlas() {
  if (_state->texture != 0) glDeleteTextures(1, &_state->texture);
}

bool GlyphAtlas::Init(std::string& error) {
  glGenTextures(1, &_state->texture);
  glBindTexture(GL_TEXTURE_2D, _state->texture);
  // Storage only, with undefined texels; the Clear at the end of Init gives them their first
  // contents.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, SIZE, SIZE, 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  const std::string glError = TakeGlError();
  if (!glError.empty()) {
    error = "the glyph atlas texture could not be made: " + glError;
    return false;
  }
  Clear();
  return true;
}

void GlyphAtlas::Clear() {
  State& s = *_state;
  s.glyphs.clear();
  ++s.generation;
  // Every texel to zero, so stale glyphs never show through padding; then the solid block.
  std::vector<uint8_t> zeros(static_cast<size_t>(SIZE) * SIZE, 0);
  for (int y = 0; y < SOLID; ++y) std::fill_n(zeros.begin() + static_cast<ptrdiff_t>(y) * SIZE, SOLID, 255);
  glBindTexture(GL_TEXTURE_2D, s.texture);
  // Rows are packed without gaps, whereas GL by default expects each to start on a 4-byte
  // boundary.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, SIZE, SIZE, GL_RED, GL_UNSIGNED_BYTE, zeros.data());
  s.uploaded += static_cast<int64_t>(zeros.size());
  s.rowTop = 0;
  s.rowHeight = SOLID;
  // Packing resumes in the top row, just right of the solid block, so no glyph overwrites it.
  s.cursorX = SOLID + PADDING;
}

const GlyphAtlas::Glyph& GlyphAtlas::Get(char32_t character, int pixelSize) {
  State& s = *_state;
  // Clamped before the key is made, so all sizes beyond a limit share that limit's entry.
  pixelSize = std::clamp(pixelSize, MIN_PIXEL_SIZE, MAX_PIXEL_SIZE);
  const uint64_t key = KeyOf(character, pixelSize);
  if (const auto found = s.glyphs.find(key); found != s.glyphs.end()) return found->second;

  Glyph glyph;
  _fonts.RenderGlyph(character, pixelSize, s.bitmap);
  glyph.advance = s.bitmap.advance;
  const int w = s.bitmap.width;
  const int h = s.bitmap.height;
  // A glyph without pixels, such as a space, takes no room in the texture but is still cached for
  // its advance.
  if (w > 0 && h > 0 && s.texture != 0) {
    // The next row starts below the tallest glyph of this one: with top 0 and height 20 it starts
    // at 21.
    if (s.cursorX + w > SIZE) {
      s.rowTop += s.rowHeight + PADDING;
      s.rowHeight = 0;
      s.cursorX = 0;
    }
    // Clear empties the map, so references returned by earlier calls end here. It also resets the
    // row and cursor used below, while the rendered bitmap stays intact for the upload.
    if (s.rowTop + h > SIZE) {
      if (!s.loggedFull) Log::Warning("The glyph atlas is full; it is cleared and refilled as text asks for glyphs");
      s.loggedFull = true;
      Clear();
    }
    glBindTexture(GL_TEXTURE_2D, s.texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, s.cursorX, s.rowTop, w, h, GL_RED, GL_UNSIGNED_BYTE, s.bitmap.coverage.data());
    s.uploaded += static_cast<int64_t>(w) * h;
    // Rows go down the texture from v = 0, as the bitmap's rows go down the glyph.
    glyph.uvMin = glm::vec2(s.cursorX, s.rowTop) / static_cast<float>(SIZE);
    glyph.uvMax = glm::vec2(s.cursorX + w, s.rowTop + h) / static_cast<float>(SIZE);
    glyph.size = {w, h};
    glyph.left = s.bitmap.left;
    glyph.top = s.bitmap.top;
    s.cursorX += w + PADDING;
    s.rowHeight = std::max(s.rowHeight, h);
  }
  // An unordered_map keeps its elements in place when it grows, so the returned reference holds
  // until the next Clear.
  return s.glyphs.emplace(key, glyph).first->second;
}

unsigned int GlyphAtlas::Texture() const { return _state->texture; }

// Two texels in from the corner of a four-texel block, so linear filtering reads solid texels
// only.
glm::vec2 GlyphAtlas::SolidUv() const { return glm::vec2(SOLID * 0.5f / static_cast<float>(SIZE)); }

uint64_t GlyphAtlas::Generation() const { return _state->generation; }

size_t GlyphAtlas::GlyphCount() const { return _state->glyphs.size(); }

int64_t GlyphAtlas::TakeUploadedBytes() {
  // Reading resets the count, so bytes are reported once.
  const int64_t bytes = _state->uploaded;
  _state->uploaded = 0;
  return bytes;
}

}  // namespace slugger
