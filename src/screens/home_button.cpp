#include "screens/home_button.h"

#include "core/main_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/sprite.h"
#include "platform/ui/touch_area.h"
#include "platform/ui/tween_alpha.h"

namespace slugger {

void HomeButton::Bind(Binder<HomeButton>& b) { BindFadeIn(b); }

void HomeButton::Awake() {
  ButtonAssistant::Awake();
  if (!MainManager::DeveloperSwitchOn(HIDE_DEBUG_KEY)) {
    WaitForGame();
    return;
  }
  const Color hidden{1.0f, 1.0f, 1.0f, HIDDEN_ALPHA};
  if (Button* button = myButton.Get()) {
    button->normalColor = hidden;
    button->hoverColor = hidden;
    button->pressedColor = hidden;
    button->disabledColor = hidden;
  }
  if (Sprite* sprite = _sprite.Get()) sprite->color = hidden;
  // No game events: the touch area stays reachable before, during and after every game.
  SetLive(true);
}

}  // namespace slugger
