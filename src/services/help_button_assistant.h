// HelpButtonAssistant: the help button: a tap reloads the scene "Game".
#pragma once

#include "services/button_assistant.h"

namespace slugger {

class HelpButtonAssistant : public ButtonAssistant {
 public:
  // After the base: reloads "Game" through the SceneNavigator (logged when there is none).
  void OnClick() override;
};

}  // namespace slugger
