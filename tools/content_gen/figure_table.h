// The table of the game's figures: the 36 batters by character asset name and the 9 pitchers by their
// model number, each a FigureRecipe.
#pragma once

#include <vector>

#include "figure_parts.h"

namespace slugger::content_gen {

// Named as the character models ("Prefabs/Chara/{name}"), in the game's character order.
std::vector<FigureRecipe> BatterFigures();
// Named "enemy0{n}" for n from 1 to 9 ("Prefabs/Enemy/enemy0{n}").
std::vector<FigureRecipe> PitcherFigures();

}  // namespace slugger::content_gen
