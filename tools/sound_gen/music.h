// The game's music loop: a bright, upbeat track of three eight-bar sections that loops without a seam.
#pragma once

#include "synth.h"

namespace slugger::sound {

// The whole loop, peaking at -3 dBFS; its last sample leads straight into its first.
Samples RenderMusic();

}  // namespace slugger::sound
