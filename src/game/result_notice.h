// ResultNotice: what the game manager needs of the banner that announces each judged ball. The field's
// banner implements it; the game manager holds it without knowing how it is drawn.
#pragma once

#include "game/game_manager.h"
#include "platform/scene/component.h"

namespace slugger {

class ResultNotice : public Component {
 public:
  // Announces `type`; meter is the ball's distance, energyChanged whether the ball changed the energy.
  virtual void ShowNotifyFrameType(GameManager::ResultType type, int meter, bool energyChanged) = 0;
};

}  // namespace slugger
