// PNG encoding through stb_image_write, which writes no time stamp or other varying data: the same canvas
// always gives the same bytes. stb picks each row's filter; zlib at its highest level compresses the rows,
// as stb's own deflate leaves the pictures about half again as large.
#include "png_file.h"

#include <zlib.h>

#include <cstdlib>
#include <system_error>
#include <vector>

namespace {

// stb's hook for the deflate stream: a malloc'ed buffer it frees, or nullptr when zlib fails.
unsigned char* ZlibCompress(unsigned char* data, int length, int* outLength, int /*quality*/) {
  uLongf size = compressBound(static_cast<uLong>(length));
  auto* out = static_cast<unsigned char*>(std::malloc(size));
  if (out == nullptr) return nullptr;
  if (compress2(out, &size, data, static_cast<uLong>(length), Z_BEST_COMPRESSION) != Z_OK) {
    std::free(out);
    return nullptr;
  }
  *outLength = static_cast<int>(size);
  return out;
}

}  // namespace

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#define STBIW_ZLIB_COMPRESS ZlibCompress
#include <stb/stb_image_write.h>

namespace slugger::art {

bool WritePng(const std::filesystem::path& file, const Canvas& canvas, std::string& error) {
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  if (ec) {
    error = "cannot create " + file.parent_path().string() + ": " + ec.message();
    return false;
  }
  const std::vector<std::uint8_t> pixels = canvas.Rgba8();
  if (stbi_write_png(file.c_str(), canvas.Width(), canvas.Height(), 4, pixels.data(), canvas.Width() * 4) == 0) {
    error = "cannot write " + file.string();
    return false;
  }
  return true;
}

}  // namespace slugger::art
