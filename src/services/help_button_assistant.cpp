/*
 * Turns a tap on the help button into a SceneNavigator move to the game scene, or a logged warning
 * when no navigator exists.
 */
#include "services/help_button_assistant.h"

#include "core/scene_name.h"
#include "platform/log/log.h"
#include "services/scene_navigator.h"

namespace slugger {

void HelpButtonAssistant::OnClick() {
  ButtonAssistant::OnClick();
  SceneNavigator* navigator = SceneNavigator::Instance();
  if (navigator == nullptr) {
    Log::Warning("HelpButtonAssistant: no SceneNavigator to reload \"Game\" with");
    return;
  }
  navigator->MoveToScene(SceneName::GAME);
}

}  // namespace slugger
