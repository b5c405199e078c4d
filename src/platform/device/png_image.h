// WritePngImage: writes 8-bit RGBA pixels to a PNG file, rows given bottom row first (as a GL frame
// buffer reads back), through a temporary file renamed into place, so a reader never sees half an image.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace slugger {

// False with `error` set when the file cannot be written; the parent directory is created when missing.
bool WritePngImage(const std::filesystem::path& file, int width, int height, const std::vector<uint8_t>& rgbaBottomUp,
                   std::string& error);

}  // namespace slugger
