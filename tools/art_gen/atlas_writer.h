// Writes the packed sprites as the atlas picture and its description:
//   UI/Atlas.png   the sprites in one straight-alpha RGBA image
//   UI/Atlas.json  {"image", "width", "height", "sprites": [{"name", "x", "y", "width", "height",
//                   "border": {"left", "top", "right", "bottom"} when sliced}]}, sprites by name
// Positions are pixels from the image's top-left corner.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "packer.h"
#include "sprites.h"

namespace slugger::art {

// False with `error` set when a file cannot be written.
bool WriteAtlas(const std::filesystem::path& root, const std::vector<SpriteArt>& sprites, const Packing& packing,
                std::string& error);

}  // namespace slugger::art
