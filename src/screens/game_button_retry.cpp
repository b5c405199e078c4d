/*
 * Supplies the retry button's looks and extra wait; the base class runs the timing and the tap.
 */
#include "screens/game_button_retry.h"

#include "platform/ui/button.h"
#include "platform/ui/sprite.h"
#include "platform/ui/touch_area.h"
#include "platform/ui/tween_alpha.h"

namespace slugger {

void GameButtonRetry::Bind(Binder<GameButtonRetry>& b) { BindFadeIn(b); }

void GameButtonRetry::Awake() {
  ButtonAssistant::Awake();
  WaitForGame();
}

// The base calls this before enabling input, so the colours and the opaque sprite, transparent
// since WaitForGame, are set before a tap can land.
void GameButtonRetry::OnLive() {
  if (Button* button = myButton.Get()) {
    const Color white{1.0f, 1.0f, 1.0f, 1.0f};
    button->normalColor = white;
    button->pressedColor = Color{1.0f, 1.0f, 1.0f, PRESSED_ALPHA};
    button->hoverColor = white;
    button->disabledColor = white;
  }
  if (Sprite* sprite = _sprite.Get()) sprite->SetAlpha(1.0f);
}

}  // namespace slugger
