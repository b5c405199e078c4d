// PNG encoding through stb_image_write, which writes no time stamp or other varying data: the same canvas
// always gives the same bytes.
#include "png_file.h"

#include <system_error>
#include <vector>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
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
