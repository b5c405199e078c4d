// A row of city blocks standing on one base line, with rows of windows and now and then a coloured roof
// band, in the city's warm greys washed towards the fog: the city beyond a stadium, and the skyline the
// ball flies over on the game's icon.
#pragma once

#include <cstdint>

#include "canvas.h"

namespace slugger::art {

struct Skyline {
  float left = 0.0f;   // the blocks start a little before this and run until they pass `right`
  float right = 0.0f;
  float base = 0.0f;   // where every block stands
  // The lengths the blocks are measured in: a block is 4 % to 9 % of `unitWidth` wide and 8 % to 30 % of
  // `unitHeight` tall.
  float unitWidth = 0.0f;
  float unitHeight = 0.0f;
  std::uint32_t seed = 0;  // the same seed draws the same blocks
  float haze = 0.0f;        // how far the blocks fade into the fog, 0..1
  float windowHaze = 0.0f;  // how far the windows do
};

void PaintSkyline(Canvas& canvas, const Skyline& skyline);

}  // namespace slugger::art
