// ReviewButtonAssistant: the review button: a tap opens the game's store page.
#pragma once

#include "services/button_assistant.h"

namespace slugger {

class ReviewButtonAssistant : public ButtonAssistant {
 public:
  // After the base: CommonNativeManager::ShowAppStoreInApp with the build's store id (logged when there is
  // no CommonNativeManager).
  void OnClick() override;
};

}  // namespace slugger
