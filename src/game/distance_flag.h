// DistanceFlag: what the game manager needs of the flag it places where a scoring ball came down. The
// field's flag template carries a component that implements it.
#pragma once

#include "platform/scene/component.h"

namespace slugger {

class DistanceFlag : public Component {
 public:
  // Shows the ball's number within the game; isFlash marks a notable hit.
  virtual void SetFlagNum(int num, bool isFlash) = 0;
};

}  // namespace slugger
