// The game's sound effects: one recipe per clip, each a few layers of the synthesis blocks.
#pragma once

#include <vector>

#include "synth.h"

namespace slugger::sound {

struct EffectRecipe {
  const char* name;  // the clip name, which is also its file name
  double peakDb;     // the level of its loudest sample, in dBFS
  Samples (*make)(NoiseSource& noise);
};

const std::vector<EffectRecipe>& EffectRecipes();

// The finished clip: made with its own seed, taken from its name, so a clip does not change when
// another recipe does; ended with a short fade so it never stops on a click; brought to its level.
Samples RenderEffect(const EffectRecipe& recipe);

}  // namespace slugger::sound
