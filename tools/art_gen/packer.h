// Places sprites of given sizes into one atlas image, row by row, with a transparent gap between them so
// a filtered sample at one sprite's edge never reaches its neighbour.
#pragma once

#include <optional>
#include <vector>

namespace slugger::art {

struct Size {
  int width = 0;
  int height = 0;
};

struct Placement {
  int x = 0;
  int y = 0;
};

struct Packing {
  int width = 0;
  int height = 0;
  std::vector<Placement> places;  // in the order of the sizes given
};

inline constexpr int ATLAS_WIDTH = 1024;
inline constexpr int ATLAS_MAX_HEIGHT = 2048;
inline constexpr int SPRITE_GAP = 2;
inline constexpr int ATLAS_ROW = 64;

// A packing ATLAS_WIDTH wide and a whole number of ATLAS_ROW high, or nothing when the sizes do not fit
// in ATLAS_MAX_HEIGHT (or one is wider than the atlas).
std::optional<Packing> Pack(const std::vector<Size>& sizes);

}  // namespace slugger::art
