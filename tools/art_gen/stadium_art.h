// A stadium drawn flat from the table its 3D template is built from: the view from behind the plate
// towards the outfield, with that stadium's grass, dirt, wall, stands, roofs, towers, scoreboard, trees,
// flags and gates in its own colours, and the city beyond in the haze.
#pragma once

#include "../content_gen/stadium_styles.h"
#include "canvas.h"

namespace slugger::art {

inline constexpr int STADIUM_COUNT = content_gen::STADIUM_COUNT;

// Stadium `index` (0 to STADIUM_COUNT - 1) filling the canvas, which it covers edge to edge.
void PaintStadium(Canvas& canvas, int index);

}  // namespace slugger::art
