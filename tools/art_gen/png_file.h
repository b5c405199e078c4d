// Writes a painted canvas as a straight-alpha RGBA PNG file, the one way every picture of the art
// generator reaches the disk, so the atlas and the loose pictures are encoded alike.
#pragma once

#include <filesystem>
#include <string>

#include "canvas.h"

namespace slugger::art {

// Writes `canvas` to `file`, making its folders as needed; false with `error` set when either fails.
bool WritePng(const std::filesystem::path& file, const Canvas& canvas, std::string& error);

}  // namespace slugger::art
