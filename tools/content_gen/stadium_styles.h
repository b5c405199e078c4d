// The table the seven stadiums are generated from: per stadium its palette, the shape of its stands and
// its dressing. The field itself (stadium_layout.h) is the same in all of them.
#pragma once

#include <array>
#include <string>

namespace slugger::content_gen {

enum class TreeKind { Pine, Round, Palm, Cactus, Blossom };

struct StadiumStyle {
  // Palette ("#RRGGBB").
  std::string grassLight, grassDark, dirt, plaza;
  std::string wall, wallTrim, stand, standFace;
  std::array<std::string, 3> seats;  // accent stripes along the rows
  std::string roof, metal, poles;
  // Outfield stands: rows of tiers from behind the fence to the wall, sharing its depth between them; the
  // top row (1 + tierRise x outfieldTiers) stands at or just below STANDS_TOP, which bounds it.
  int outfieldTiers;
  float tierRise;
  // Side stands beyond the foul territory, and the stand behind the plate.
  int sideTiers;
  float sideRise;
  bool sideRoof;  // a roof over the side stands and the stand behind the plate
  // Dressing.
  int lightTowers;  // pairs, placed symmetrically behind the stands
  bool scoreboard;
  std::string scoreboardText;
  TreeKind trees;
  int treeCount;  // pairs
  std::string treeLeaves, treeTrunk;
  int flags;  // pairs, along the top of the outfield stands
  std::array<std::string, 2> flagColors;
  bool gates;  // a pair of arched gates on the plaza beyond the outfield
};

inline constexpr int STADIUM_COUNT = 7;

// Stadium i is "Prefabs/stadium_{i}".
const std::array<StadiumStyle, STADIUM_COUNT>& StadiumStyles();

}  // namespace slugger::content_gen
