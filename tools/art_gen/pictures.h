// The pictures the screens load by address rather than from the atlas, each a PNG file at its address
// under the content folder: the versus portraits of every character and pitcher, the new-pitcher
// announcement's pitcher and its two cloud layers, and the stadium pictures of the unlock pop-up.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "canvas.h"

namespace slugger::art {

struct Picture {
  std::string address;  // relative to the content folder, with its extension
  int width = 0;
  int height = 0;
  std::function<void(Canvas&)> paint;
};

// Every picture, in a fixed order.
std::vector<Picture> Pictures();

// Paints and writes every picture under `root`; false with `error` set by the first that fails.
bool WritePictures(const std::filesystem::path& root, std::string& error);

}  // namespace slugger::art
