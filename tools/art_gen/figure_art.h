// The batters and pitchers drawn flat from the recipes their 3D templates are built from (build,
// colours, headgear, props), seen from the front and lit from the upper left, so that a picture and the
// model in the scene are one recognisable figure. The figure's own right side is on the picture's left,
// as it faces the viewer.
#pragma once

#include <cstdint>

#include "../content_gen/figure_parts.h"
#include "canvas.h"

namespace slugger::art {

// What the figure does with its hands.
enum class Pose : std::uint8_t {
  Standing,  // arms at its sides
  Batting,   // both hands on a bat resting over its right shoulder
  Pitching,  // the ball in its glove before the chest
  WindUp,    // the throwing arm raised with the ball, the glove held out before it
};

// Where the figure stands in a picture: the middle between its feet, in pixels, and pixels per figure
// unit (a figure of the reference build is about 3.7 units tall).
struct FigureFrame {
  Vec2 feet;
  float scale = 1.0f;
};

// The whole figure in `pose`, as large as fits the canvas with a small margin, feet near the bottom.
void PaintFigure(Canvas& canvas, const content_gen::FigureRecipe& recipe, Pose pose);
// Head and shoulders standing, the head large in the canvas with room for its headgear: the picker's icon.
void PaintBust(Canvas& canvas, const content_gen::FigureRecipe& recipe);
// The figure placed by `frame`; what falls outside the canvas is cut off.
void PaintFigure(Canvas& canvas, const content_gen::FigureRecipe& recipe, Pose pose, FigureFrame frame);

}  // namespace slugger::art
