// FontLibrary: the game's fonts and text measurement, through SDL2_ttf (which needs no window, so
// measuring works headless). Two faces: DejaVu Sans Bold for Latin text and WenQuanYi Micro Hei for
// Chinese; each character is measured with the first face that has a glyph for it. Fonts are opened on
// first use, per pixel size, from the face's file read once into memory, and kept for the run.
// A face whose file is missing is logged once with its path; characters no face can provide are
// estimated at 0.6 em wide, so the game runs on without the fonts. Main thread only.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

namespace slugger {

class FontLibrary {
 public:
  static constexpr const char* LATIN_FONT_PATH = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
  static constexpr const char* CHINESE_FONT_PATH = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
  // The width of a character no face provides, and the line height without any face, in em.
  static constexpr float ESTIMATED_ADVANCE_EM = 0.6f;
  static constexpr float ESTIMATED_LINE_HEIGHT_EM = 1.2f;

  // The game's library, with the two faces above.
  static FontLibrary& Instance();

  // A library of the faces at these paths, tried per character in this order.
  explicit FontLibrary(std::vector<std::string> facePaths = {LATIN_FONT_PATH, CHINESE_FONT_PATH});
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

 private:
  struct Face;

  void Initialise();
  // The face that provides a glyph for the character, or null.
  Face* FaceFor(char32_t character, int pixelSize);
  // The face's font at a pixel size, opened on first use (null when the face is missing).
  void* FontOf(Face& face, int pixelSize);

  std::vector<std::string> _facePaths;
  bool _initialised = false;
  bool _ttfStarted = false;
  std::vector<std::unique_ptr<Face>> _faces;
};

}  // namespace slugger
