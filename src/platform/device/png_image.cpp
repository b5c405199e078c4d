/*
 * Checks that the pixel buffer matches the stated size, encodes it with stb_image_write into a
 * sibling file whose name ends in ".partial", then renames that file to the requested name. A
 * failed write or rename removes the partial file again and leaves the reason in `error`.
 */
#include "platform/device/png_image.h"

#include <system_error>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace slugger {

bool WritePngImage(const std::filesystem::path& file, int width, int height, const std::vector<uint8_t>& rgbaBottomUp,
                   std::string& error) {
  const size_t rowBytes = static_cast<size_t>(width) * 4;
  if (width <= 0 || height <= 0 || rgbaBottomUp.size() != rowBytes * static_cast<size_t>(height)) {
    error = "the image is " + std::to_string(width) + "x" + std::to_string(height) + " with " +
            std::to_string(rgbaBottomUp.size()) + " bytes of pixels";
    return false;
  }
  std::error_code code;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), code);
  std::filesystem::path partial = file;
  partial += ".partial";
  // The last row first: PNG runs top to bottom.
  const uint8_t* top = rgbaBottomUp.data() + rowBytes * static_cast<size_t>(height - 1);
  // The negative stride makes the encoder step backwards through the buffer: for a 2x3 image
  // rowBytes is 8, `top` sits at byte 16, and the rows are read from 16, 8 and 0.
  if (stbi_write_png(partial.c_str(), width, height, 4, top, -static_cast<int>(rowBytes)) == 0) {
    error = "cannot write " + partial.string();
    std::filesystem::remove(partial, code);
    return false;
  }
  std::filesystem::rename(partial, file, code);
  if (code) {
    error = "cannot move the image to " + file.string() + ": " + code.message();
    std::filesystem::remove(partial, code);
    return false;
  }
  return true;
}

}  // namespace slugger
