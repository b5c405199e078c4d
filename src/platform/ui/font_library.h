// FontLibrary: the game's fonts and text measurement, through SDL2_ttf (no window needed, so
// measuring works headless). Two faces: DejaVu Sans Bold for Latin text and WenQuanYi Micro Hei for
// Chinese, taken from their Debian paths on the desktop (through fontconfig where they are not there), and
// packaged with the game in the browser, which has no fontconfig; each character is measured with the first
// face that has a glyph for it, and rendered (for the GL glyph atlas) with the same face, so what is drawn
// is what was measured. Fonts are opened on first use, per pixel size, from the face's file mapped into
// memory once, and kept for the run. A face found nowhere is logged once as an error naming the font and the
// package that provides it; characters no face can provide are estimated at 0.6 em wide and draw nothing,
// so the game runs on without the fonts. Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

namespace slugger {

class FontLibrary {
 public:
  // The faces where Debian installs them. The browser build packages each of these files, under its own
  // name, in PACKAGED_FONT_DIR of the generated content (it reads this list from these lines).
  static constexpr const char* LATIN_FONT_PATH = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
  static constexpr const char* CHINESE_FONT_PATH = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
  static constexpr const char* PACKAGED_FONT_DIR = "fonts";
  // The width of a character no face provides, and the line height without any face, in em.
  static constexpr float ESTIMATED_ADVANCE_EM = 0.6f;
  static constexpr float ESTIMATED_LINE_HEIGHT_EM = 1.2f;

  // Where a face is looked for, and how a missing one is reported.
  struct FaceSource {
    std::string path;
    std::string name;     // "DejaVu Sans Bold"
    std::string package;  // the Debian package that provides it
    // The family has no bold cut: its glyphs are emboldened, for measuring and drawing alike, so its
    // text carries the same weight as the bold Latin face beside it.
    bool embolden = false;
  };
  // One glyph rendered to 8-bit coverage, rows top first, trimmed to its inked pixels (0 x 0 for a
  // space). `left` is the distance from the pen to the bitmap's left edge, `top` from the baseline up to
  // its top edge, `advance` how far the pen moves; all in pixels.
  struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    float advance = 0.0f;
    std::vector<uint8_t> coverage;
  };

  // The game's library, with the two faces above: at their paths, or found through fontconfig.
  static FontLibrary& Instance();
  // The file fontconfig knows for the family and style, when its match is that family; otherwise
  // `fallbackPath`. In the browser: the packaged copy of `fallbackPath`.
  static std::string LocateFace(const std::string& family, const std::string& style, const std::string& fallbackPath);
  // Where the browser build packages the face Debian installs at `debianPath`.
  static std::string PackagedFacePath(const std::string& debianPath);
  // Whether this build's faces come packaged with the game (the browser) rather than from the system.
#ifdef __EMSCRIPTEN__
  static constexpr bool FACES_PACKAGED = true;
#else
  static constexpr bool FACES_PACKAGED = false;
#endif
  // The error logged for a face of a Debian package that could not be read: on the system, the package
  // to install; packaged with the game, the file the game's package lacks.
  static std::string MissingFaceMessage(const FaceSource& source, bool packaged);

  // A library of the faces at these paths, tried per character in this order.
  explicit FontLibrary(std::vector<std::string> facePaths = {LATIN_FONT_PATH, CHINESE_FONT_PATH});
  explicit FontLibrary(std::vector<FaceSource> faces);
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  // The width of one line of UTF-8 text at a pixel size (line breaks are not interpreted).
  float Width(std::string_view utf8, int pixelSize);
  // The distance from one line's top to the next at a pixel size: the largest of the faces' line skips.
  float LineHeight(int pixelSize);
  // The width and height of one line of text.
  glm::vec2 Measure(std::string_view utf8, int pixelSize);

  // Whether the face at this path could be read and opened (false also when SDL2_ttf failed to start).
  bool IsAvailable(std::string_view facePath);

  // The character rendered at a pixel size with the face measuring uses for it; false (and `out`
  // emptied, its advance the measuring estimate) when no face provides it.
  bool RenderGlyph(char32_t character, int pixelSize, GlyphBitmap& out);
  // The pen's move between two neighbouring characters beyond their advances (kerning), 0 across faces.
  float Kerning(char32_t previous, char32_t character, int pixelSize);
  // The highest ascent and the deepest descent (negative) of the faces at a pixel size, in pixels.
  float Ascent(int pixelSize);
  float Descent(int pixelSize);

 private:
  struct Face;
  // A face's line skip, ascent and descent (negative) at one pixel size, in pixels.
  struct LineMetrics {
    int lineSkip = 0;
    int ascent = 0;
    int descent = 0;
  };

  void Initialise();
  // The face that provides a glyph for the character, or null.
  Face* FaceFor(char32_t character, int pixelSize);
  // The face's font at a pixel size, opened on first use (null when the face is missing).
  void* FontOf(Face& face, int pixelSize);
  // The face's line metrics at a pixel size, read once (null when the face is missing).
  const LineMetrics* MetricsOf(Face& face, int pixelSize);
  // A new font of the face at a pixel size, the face's style set; null, reported once, when the face's
  // file is not a font (the face is then treated as missing).
  void* OpenFont(Face& face, int pixelSize);

  std::vector<FaceSource> _sources;
  bool _initialised = false;
  bool _ttfStarted = false;
  // Widths measured lately, by text and pixel size. Measuring through SDL2_ttf shapes the text on the
  // heap each time, and labels ask for the same short texts again and again (a running distance, a
  // score); a text too long for a slot is measured every time.
  static constexpr size_t WIDTH_CACHE_SLOTS = 512;
  static constexpr size_t WIDTH_CACHE_TEXT_BYTES = 32;
  struct CachedWidth {
    int pixelSize = 0;  // 0: an empty slot
    uint8_t length = 0;
    char text[WIDTH_CACHE_TEXT_BYTES] = {};
    float width = 0.0f;
  };
  float MeasureWidth(std::string_view utf8, int pixelSize);

  std::vector<std::unique_ptr<Face>> _faces;
  std::string _run;  // MeasureWidth's run of one face's characters
  std::vector<CachedWidth> _widths = std::vector<CachedWidth>(WIDTH_CACHE_SLOTS);
};

}  // namespace slugger
