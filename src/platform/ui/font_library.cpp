#include "platform/ui/font_library.h"

#include <SDL_ttf.h>
#ifndef __EMSCRIPTEN__
#include <fcntl.h>
#include <fontconfig/fontconfig.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <utility>

#include "platform/log/log.h"
#include "platform/ui/utf8.h"

namespace slugger {

struct FontLibrary::Face {
  FaceSource source;
  // The whole file, which every size's font reads from: mapped where the system can, so only the pages
  // a font reads (its tables, the glyphs measured) are ever loaded; the Chinese face alone is 5 MB, and a
  // run in English touches little of it. Read into `bytes` where mapping fails.
  const char* data = nullptr;
  size_t size = 0;
  void* mapped = nullptr;
  std::vector<char> bytes;
  bool available = false;
  std::map<int, TTF_Font*> fonts;  // by pixel size; null where opening failed
  // The face's line metrics by pixel size, read where no font of that size is open from one font kept
  // for the purpose and set to each size in turn: a font opened per size only for its line skip costs
  // the face's tables parsed again each time (dozens of sizes at a start, mostly for the Chinese face,
  // which Latin text never draws from). A font set to a size measures exactly as one opened at it.
  TTF_Font* metricsFont = nullptr;
  std::map<int, LineMetrics> metrics;

  Face() = default;
  Face(const Face&) = delete;
  Face& operator=(const Face&) = delete;
  ~Face() {
#ifndef __EMSCRIPTEN__
    if (mapped) munmap(mapped, size);
#endif
  }

  void Load() {
#ifndef __EMSCRIPTEN__
    const int fd = open(source.path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat info {};
    if (fd >= 0 && fstat(fd, &info) == 0 && info.st_size > 0) {
      void* region = mmap(nullptr, static_cast<size_t>(info.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
      if (region != MAP_FAILED) {
        mapped = region;
        data = static_cast<const char*>(region);
        size = static_cast<size_t>(info.st_size);
      }
    }
    if (fd >= 0) close(fd);
    if (mapped) return;
#endif
    // Read in one go: a character at a time takes milliseconds for the big face.
    std::ifstream file(source.path, std::ios::binary | std::ios::ate);
    if (!file) return;
    bytes.resize(static_cast<size_t>(std::max<std::streamoff>(file.tellg(), 0)));
    file.seekg(0);
    file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!file) bytes.clear();
    data = bytes.data();
    size = bytes.size();
  }
};

namespace {

// FontOf hands fonts out as void*, and this turns them back.
TTF_Font* AsFont(void* font) { return static_cast<TTF_Font*>(font); }

// The face at the path its package installs it, when it is there: asking fontconfig instead means
// loading its whole configuration and font cache (some hundred files, milliseconds of every start) to
// learn the same path. Elsewhere fontconfig finds it.
std::string FindFace(const std::string& family, const std::string& style, const std::string& packagePath) {
  if (FontLibrary::FACES_PACKAGED) return FontLibrary::LocateFace(family, style, packagePath);
  std::error_code error;
  return std::filesystem::is_regular_file(packagePath, error) ? packagePath
                                                              : FontLibrary::LocateFace(family, style, packagePath);
}

}  // namespace

FontLibrary& FontLibrary::Instance() {
  static FontLibrary library(std::vector<FaceSource>{
      {FindFace("DejaVu Sans", "Bold", LATIN_FONT_PATH), "DejaVu Sans Bold", "fonts-dejavu-core"},
      {FindFace("WenQuanYi Micro Hei", "Regular", CHINESE_FONT_PATH), "WenQuanYi Micro Hei", "fonts-wqy-microhei",
       /*embolden=*/true}});
  return library;
}

std::string FontLibrary::PackagedFacePath(const std::string& debianPath) {
  const std::filesystem::path folder = std::filesystem::path(SLUGGER_GENERATED_CONTENT_DIR) / PACKAGED_FONT_DIR;
  return (folder / std::filesystem::path(debianPath).filename()).string();
}

#ifdef __EMSCRIPTEN__
// A browser has no fontconfig and no system fonts: the faces come packaged with the game.
std::string FontLibrary::LocateFace(const std::string&, const std::string&, const std::string& fallbackPath) {
  return PackagedFacePath(fallbackPath);
}
#else
namespace {

// The four-iterator std::equal also compares lengths, so a family that is only a prefix of the
// other does not match. The casts are needed because std::tolower is undefined for negative char
// values.
bool SameFamily(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
  });
}

}  // namespace

std::string FontLibrary::LocateFace(const std::string& family, const std::string& style,
                                    const std::string& fallbackPath) {
  std::string found;
  // A configuration of our own, destroyed after the match: fontconfig's process-wide one would stay
  // allocated for the rest of the run.
  if (FcConfig* config = FcInitLoadConfigAndFonts()) {
    // fontconfig always answers with its best match, often another family: only that family counts.
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddString(pattern, FC_STYLE, reinterpret_cast<const FcChar8*>(style.c_str()));
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    if (FcPattern* match = FcFontMatch(config, pattern, &result)) {
      FcChar8* file = nullptr;
      FcChar8* matchedFamily = nullptr;
      bool sameFamily = false;  // a face lists its family in several languages
      for (int i = 0; !sameFamily && FcPatternGetString(match, FC_FAMILY, i, &matchedFamily) == FcResultMatch; ++i) {
        sameFamily = SameFamily(reinterpret_cast<const char*>(matchedFamily), family);
      }
      if (sameFamily && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
        found = reinterpret_cast<const char*>(file);
      }
      FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    FcConfigDestroy(config);
  }
  std::error_code error;
  return !found.empty() && std::filesystem::is_regular_file(found, error) ? found : fallbackPath;
}
#endif

std::string FontLibrary::MissingFaceMessage(const FaceSource& source, bool packaged) {
  // A packaged face is only ever looked for at its path in the game's own files, where the build put it:
  // without it, the package was built or copied incomplete, and no system package would help.
  const std::string why = packaged ? "the game's package has no " + source.path + "; the package is incomplete"
                                   : "neither fontconfig nor " + source.path + " has it; install the package " +
                                         source.package;
  return "The font " + source.name + " is missing (" + why + "); its text is estimated and not drawn";
}

FontLibrary::FontLibrary(std::vector<std::string> facePaths) {
  // The path also serves as the name, and the empty package makes Initialise log a missing file as
  // a warning rather than an error.
  for (std::string& path : facePaths) _sources.push_back({path, path, ""});
}

FontLibrary::FontLibrary(std::vector<FaceSource> faces) : _sources(std::move(faces)) {}

FontLibrary::~FontLibrary() {
  for (const auto& face : _faces) {
    for (const auto& [size, font] : face->fonts) {
      if (font) TTF_CloseFont(font);
    }
    if (face->metricsFont) TTF_CloseFont(face->metricsFont);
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
  for (const FaceSource& source : _sources) {
    auto face = std::make_unique<Face>();
    face->source = source;
    face->Load();
    face->available = face->size > 0;
    if (!face->available) {
      if (source.package.empty()) {
        Log::Warning("The font " + source.path + " is missing; its text sizes are estimated");
      } else {
        Log::Error(MissingFaceMessage(source, FACES_PACKAGED));
      }
    }
    _faces.push_back(std::move(face));
  }
}

void* FontLibrary::FontOf(Face& face, int pixelSize) {
  if (!face.available) return nullptr;
  const auto found = face.fonts.find(pixelSize);
  if (found != face.fonts.end()) return found->second;
  void* font = OpenFont(face, pixelSize);
  if (font) face.fonts.emplace(pixelSize, AsFont(font));
  return font;
}

const FontLibrary::LineMetrics* FontLibrary::MetricsOf(Face& face, int pixelSize) {
  if (!face.available) return nullptr;
  if (const auto known = face.metrics.find(pixelSize); known != face.metrics.end()) return &known->second;
  TTF_Font* font = nullptr;
  if (const auto open = face.fonts.find(pixelSize); open != face.fonts.end()) {
    font = open->second;
  } else if (face.metricsFont == nullptr) {
    face.metricsFont = AsFont(OpenFont(face, pixelSize));
    font = face.metricsFont;
  } else if (TTF_SetFontSize(face.metricsFont, pixelSize) == 0) {
    font = face.metricsFont;
  } else {
    font = AsFont(FontOf(face, pixelSize));  // a size the kept font cannot take: one of its own
  }
  if (!font) return nullptr;
  const LineMetrics metrics{TTF_FontLineSkip(font), TTF_FontAscent(font), TTF_FontDescent(font)};
  return &face.metrics.emplace(pixelSize, metrics).first->second;
}

void* FontLibrary::OpenFont(Face& face, int pixelSize) {
  SDL_RWops* memory = SDL_RWFromConstMem(face.data, static_cast<int>(face.size));
  TTF_Font* font = memory ? TTF_OpenFontRW(memory, /*freesrc=*/1, pixelSize) : nullptr;
  if (!font) {
    // A file that is there but not a font: reported once, then the face is treated as missing.
    Log::Warning("The font " + face.source.path + " could not be opened (" + TTF_GetError() +
                 "); its text sizes are estimated");
    face.available = false;
    return nullptr;
  }
  if (face.source.embolden) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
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
  if (utf8.empty()) return 0.0f;
  if (utf8.size() > WIDTH_CACHE_TEXT_BYTES) return MeasureWidth(utf8, pixelSize);
  // FNV-1a over the text and the size picks the slot; a slot holds the last text measured into it.
  uint64_t hash = 14695981039346656037ull ^ static_cast<uint64_t>(pixelSize);
  for (const char c : utf8) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ull;
  }
  CachedWidth& slot = _widths[hash % WIDTH_CACHE_SLOTS];
  if (slot.pixelSize == pixelSize && slot.length == utf8.size() &&
      std::memcmp(slot.text, utf8.data(), utf8.size()) == 0) {
    return slot.width;
  }
  slot.width = MeasureWidth(utf8, pixelSize);
  slot.pixelSize = pixelSize;
  slot.length = static_cast<uint8_t>(utf8.size());
  std::memcpy(slot.text, utf8.data(), utf8.size());
  return slot.width;
}

float FontLibrary::MeasureWidth(std::string_view utf8, int pixelSize) {
  float width = 0.0f;
  // Consecutive characters of one face, measured together so kerning applies; kept from call to call
  // so that measuring allocates nothing once it has held a run as long.
  std::string& run = _run;
  run.clear();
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
    if (const LineMetrics* metrics = MetricsOf(*face, pixelSize)) skip = std::max(skip, metrics->lineSkip);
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
    if (face->source.path == facePath) return FontOf(*face, 16) != nullptr;
  }
  return false;
}

bool FontLibrary::RenderGlyph(char32_t character, int pixelSize, GlyphBitmap& out) {
  Initialise();
  pixelSize = std::max(pixelSize, 1);
  // Filled in first, so an early return leaves an empty bitmap with a usable advance. False means
  // no face or no metrics; true with no coverage means there is nothing to draw.
  out = GlyphBitmap{};
  out.advance = ESTIMATED_ADVANCE_EM * static_cast<float>(pixelSize);
  Face* face = character >= 0x20 ? FaceFor(character, pixelSize) : nullptr;
  if (!face) return false;
  TTF_Font* font = AsFont(FontOf(*face, pixelSize));
  int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
  if (TTF_GlyphMetrics32(font, character, &minX, &maxX, &minY, &maxY, &advance) != 0) return false;
  out.advance = static_cast<float>(advance);
  SDL_Surface* rendered = TTF_RenderGlyph32_Blended(font, character, SDL_Color{255, 255, 255, 255});
  if (!rendered) return true;  // a blank glyph (a space) renders nothing
  // ARGB8888 keeps alpha in the top eight bits of each 32-bit pixel, which is what the shift by 24
  // in alphaAt reads. The glyph is drawn in white, so alpha alone carries its shape.
  SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(rendered);
  if (!surface) return true;
  // The surface is one line box: its top at the face's ascent, its left at the pen (moved left by a
  // glyph that reaches behind it). Only the inked part is kept.
  const int ascent = TTF_FontAscent(font);
  // With minX at -2, column 0 of the surface lies two pixels left of the pen; with minX at 3 it
  // lies at the pen, and the ink starts at column 3.
  const int originX = std::min(minX, 0);
  // The box starts inside out, so right stays below left when no pixel has ink, and the copy below
  // is skipped.
  int left = surface->w, right = -1, top = surface->h, bottom = -1;
  SDL_LockSurface(surface);
  const auto alphaAt = [surface](int x, int y) {
    // Rows are stepped by pitch in bytes, since a surface row may be wider than its pixels.
    const auto* row = static_cast<const uint8_t*>(surface->pixels) + static_cast<ptrdiff_t>(y) * surface->pitch;
    return static_cast<uint8_t>(reinterpret_cast<const uint32_t*>(row)[x] >> 24);
  };
  for (int y = 0; y < surface->h; ++y) {
    for (int x = 0; x < surface->w; ++x) {
      if (alphaAt(x, y) == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  if (right >= left) {
    // Both edges are inclusive: ink from column 3 to column 9 is 7 pixels wide.
    out.width = right - left + 1;
    out.height = bottom - top + 1;
    out.left = originX + left;
    // Counted upwards from the baseline: with an ascent of 15 and the first inked row at 4, the
    // top is 11.
    out.top = ascent - top;
    out.coverage.resize(static_cast<size_t>(out.width) * static_cast<size_t>(out.height));
    for (int y = 0; y < out.height; ++y) {
      for (int x = 0; x < out.width; ++x) {
        out.coverage[static_cast<size_t>(y) * static_cast<size_t>(out.width) + static_cast<size_t>(x)] =
            alphaAt(left + x, top + y);
      }
    }
  }
  SDL_UnlockSurface(surface);
  SDL_FreeSurface(surface);
  return true;
}

float FontLibrary::Kerning(char32_t previous, char32_t character, int pixelSize) {
  Initialise();
  pixelSize = std::max(pixelSize, 1);
  Face* face = FaceFor(character, pixelSize);
  // Kerning exists only within one font, so a pair from two faces, or a character without a face,
  // gets none.
  if (!face || face != FaceFor(previous, pixelSize)) return 0.0f;
  return static_cast<float>(TTF_GetFontKerningSizeGlyphs32(AsFont(FontOf(*face, pixelSize)), previous, character));
}

float FontLibrary::Ascent(int pixelSize) {
  Initialise();
  pixelSize = std::max(pixelSize, 1);
  int ascent = 0;
  for (const auto& face : _faces) {
    if (const LineMetrics* metrics = MetricsOf(*face, pixelSize)) ascent = std::max(ascent, metrics->ascent);
  }
  return ascent > 0 ? static_cast<float>(ascent) : 0.9f * static_cast<float>(pixelSize);
}

float FontLibrary::Descent(int pixelSize) {
  Initialise();
  pixelSize = std::max(pixelSize, 1);
  int descent = 0;
  bool any = false;
  for (const auto& face : _faces) {
    if (const LineMetrics* metrics = MetricsOf(*face, pixelSize)) {
      descent = std::min(descent, metrics->descent);
      any = true;
    }
  }
  return any ? static_cast<float>(descent) : -0.3f * static_cast<float>(pixelSize);
}

}  // namespace slugger
