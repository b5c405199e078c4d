// VersusIntro: what the game manager needs of the intro that decorates the start of a game. The screens'
// versus banner implements it; the game runs on its own timing whatever the intro does.
#pragma once

#include "platform/scene/component.h"

namespace slugger {

class VersusIntro : public Component {
 public:
  // Runs the intro; once per scene.
  virtual void ShowStartFrame() = 0;
};

}  // namespace slugger
