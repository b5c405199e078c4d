#include "platform/ui/font_library.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <utility>

#include "platform/log/log.h"
#include "platform/ui/utf8.h"

namespace slugger {

struct FontLibrary::Face {
  std::string path;
  std::vector<char> bytes;  // the whole file; every size's font reads from it
  bool available = false;
  std::map<int, TTF_Font*> fonts;  // by pixel size; null where opening failed
};

namespace {

TTF_Font* AsFont(void* font) { return static_cast<TTF_Font*>(font); }

}  // namespace

FontLibrary& FontLibrary::Instance() {
  static FontLibrary library;
  return library;
}

FontLibrary::FontLibrary(std::vector<std::string> facePaths) : _facePaths(std::move(facePaths)) {}

FontLibrary::~FontLibrary() {
  for (const auto& face : _faces) {
    for (const auto& [size, font] : face->fonts) {
      if (font) TTF_CloseFont(font);
    }
  }
  if (_ttfStarted) TTF_Quit();
}

void FontLibrary::Initialise() {
  if (_initialised) return;
  _initialised = true;
  if (TTF_Init() != 0) {
    Log::Error(std::string("SDL2_ttf could not start (") + TTF_GetError() + "); text sizes are estimated");
    return;
  }
  _ttfStarted = true;
  for (const std::string& path : _facePaths) {
    auto face = std::make_unique<Face>();
    face->path = path;
    std::ifstream file(path, std::ios::binary);
    if (file) face->bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    face->available = file && !face->bytes.empty();
    if (!face->available) Log::Warning("The font " + face->path + " is missing; its text sizes are estimated");
    _faces.push_back(std::move(face));
  }
}

void* FontLibrary::FontOf(Face& face, int pixelSize) {
  if (!face.available) return nullptr;
  const auto found = face.fonts.find(pixelSize);
  if (found != face.fonts.end()) return found->second;
  SDL_RWops* memory = SDL_RWFromConstMem(face.bytes.data(), static_cast<int>(face.bytes.size()));
  TTF_Font* font = memory ? TTF_OpenFontRW(memory, /*freesrc=*/1, pixelSize) : nullptr;
  if (!font) {
    // A file that is there but not a font: reported once, then the face is treated as missing.
    Log::Warning("The font " + face.path + " could not be opened (" + TTF_GetError() +
                 "); its text sizes are estimated");
    face.available = false;
    return nullptr;
  }
  face.fonts.emplace(pixelSize, font);
  return font;
}

FontLibrary::Face* FontLibrary::FaceFor(char32_t character, int pixelSize) {
  for (const auto& face : _faces) {
    TTF_Font* font = AsFont(FontOf(*face, pixelSize));
    if (font && TTF_GlyphIsProvided32(font, character)) return face.get();
  }
  return nullptr;
}

float FontLibrary::Width(std::string_view utf8, int pixelSize) {
  Initialise();
  pixelSize = std::max(pixelSize, 1);
  float width = 0.0f;
  std::string run;  // consecutive characters of one face, measured together so kerning applies
  Face* runFace = nullptr;
  const auto flush = [&] {
    int w = 0;
    if (runFace && !run.empty() && TTF_SizeUTF8(AsFont(FontOf(*runFace, pixelSize)), run.c_str(), &w, nullptr) == 0) {
      width += static_cast<float>(w);
    }
    run.clear();
  };
  size_t position = 0;
  while (position < utf8.size()) {
    const size_t start = position;
    const char32_t character = DecodeUtf8(utf8, position);
    if (character < 0x20) continue;  // control characters take no room
    Face* face = FaceFor(character, pixelSize);
    if (face != runFace) {
      flush();
      runFace = face;
    }
    if (face) {
      run.append(utf8.substr(start, position - start));
    } else {
      width += ESTIMATED_ADVANCE_EM * static_cast<float>(pixelSize);
    }
  }
  flush();
  return width;
}

float FontLibrary::LineHeight(int pixelSize) {
  Initialise();
  pixelSize = std::max(pixelSize, 1);
  int skip = 0;
  for (const auto& face : _faces) {
    if (TTF_Font* font = AsFont(FontOf(*face, pixelSize))) skip = std::max(skip, TTF_FontLineSkip(font));
  }
  return skip > 0 ? static_cast<float>(skip) : ESTIMATED_LINE_HEIGHT_EM * static_cast<float>(pixelSize);
}

glm::vec2 FontLibrary::Measure(std::string_view utf8, int pixelSize) {
  return {Width(utf8, pixelSize), LineHeight(pixelSize)};
}

bool FontLibrary::IsAvailable(std::string_view facePath) {
  Initialise();
  for (const auto& face : _faces) {
    // A face is known to open once a font of it has been opened; try one size so the answer is final.
    if (face->path == facePath) return FontOf(*face, 16) != nullptr;
  }
  return false;
}

}  // namespace slugger
