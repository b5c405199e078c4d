// The picker's little pictures: a head-and-shoulders portrait of every character and a view of every
// stadium, each from its own row of colours.
#pragma once

#include "canvas.h"

namespace slugger::art {

inline constexpr int CHARACTER_COUNT = 36;
inline constexpr int STADIUM_COUNT = 7;

// Character `index` (0..35) filling the canvas.
void PaintCharacter(Canvas& canvas, int index);
// Stadium `index` (0..6) filling the canvas.
void PaintStadium(Canvas& canvas, int index);

}  // namespace slugger::art
