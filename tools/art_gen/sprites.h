// The interface's sprites, each painted at the size it is shown in the 640-unit layout (one pixel a unit),
// with the borders a sliced sprite keeps when it is stretched.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "canvas.h"

namespace slugger::art {

// Pixels from each edge that a sliced sprite keeps unstretched.
struct Border {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

struct SpriteArt {
  std::string name;
  Canvas image;
  std::optional<Border> border;
};

// Every sprite, in a fixed order. The sprites the content tints (panels, frames, the level bar and badge,
// the tuning controls, the plain pill, the countdown ring, the backdrop) are white, so the tint is the colour they
// show; the rest carry their own colours.
std::vector<SpriteArt> PaintSprites();

}  // namespace slugger::art
