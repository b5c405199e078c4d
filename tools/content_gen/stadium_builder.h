// Builds one stadium template ("Prefabs/stadium_{i}") from its row of the style table: the ground and its
// colliders, the painted field, the power zones with their energy signs, the outfield wall, the foul
// fences and foul-zone triggers, the stands with their crowd arcs, and the dressing. The template's root
// sits where the game manager places it (the origin) and is tagged "Stadium".
#pragma once

#include "prefab.h"
#include "stadium_styles.h"

namespace slugger::content_gen {

// The fan templates the crowd arcs seat.
inline constexpr const char* FAN_TEMPLATES[] = {"Prefabs/Crowd/Fan0", "Prefabs/Crowd/Fan1", "Prefabs/Crowd/Fan2",
                                                "Prefabs/Crowd/Fan3"};

Json BuildStadium(int index, const StadiumStyle& style);

}  // namespace slugger::content_gen
