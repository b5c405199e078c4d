// LevelUpChain: what the game manager needs of the end-of-game pop-ups when it has decided the level-up.
// The screens' overlay implements it; the game manager activates its object and opens it.
#pragma once

#include "platform/scene/component.h"

namespace slugger {

class LevelUpChain : public Component {
 public:
  // Opens the chain on the level-up view of `level`.
  virtual void Show(int level) = 0;
  // Opens the chain on the special character progress.
  virtual void ShowSpecial() = 0;
};

}  // namespace slugger
