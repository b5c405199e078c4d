// LevelUpChain: what the game manager needs of the end-of-game pop-ups when it has decided the level-up.
// The screens' overlay implements it; the game manager activates its object and opens it.
#pragma once

#include "platform/scene/component.h"

namespace slugger {

class LevelUpChain : public Component {
 public:
  // Starts the chain with `level`'s level-up view.
  virtual void Show(int level) = 0;
  // Opens the chain on the special character progress.
  virtual void ShowSpecial() = 0;
};

}  // namespace slugger
