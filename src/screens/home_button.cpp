#include "screens/home_button.h"

#include "core/prefs_utility.h"
#include "game/game_manager.h"
#include "platform/log/log.h"
#include "platform/scene/object.h"
#include "platform/ui/button.h"
#include "platform/ui/sprite.h"
#include "platform/ui/touch_area.h"
#include "platform/ui/tween_alpha.h"
#include "screens/game_button_retry.h"

namespace slugger {

void HomeButton::Bind(Binder<HomeButton>& b) {
  b.Field("myButton", &HomeButton::myButton);
  b.Field("myCollider", &HomeButton::myCollider);
  b.Field("twFadeIn", &HomeButton::twFadeIn);
  b.Field("ActiveDelay", &HomeButton::ActiveDelay);
}

void HomeButton::Awake() {
  ButtonAssistant::Awake();
  if (PrefsUtility::LoadInt(HIDE_DEBUG_KEY, 0) == 1) {
    const Color hidden{1.0f, 1.0f, 1.0f, HIDDEN_ALPHA};
    if (Button* button = myButton.Get()) {
      button->normalColor = hidden;
      button->hoverColor = hidden;
      button->pressedColor = hidden;
      button->disabledColor = hidden;
    }
    if (Sprite* sprite = _sprite.Get()) sprite->color = hidden;
    // No game events: the touch area stays reachable before, during and after every game.
    GameButtonRetry::SetLive(myButton.Get(), myCollider.Get(), true);
    return;
  }
  GameButtonRetry::SetLive(myButton.Get(), myCollider.Get(), false);
  if (Sprite* sprite = _sprite.Get()) sprite->SetAlpha(0.0f);
  if (GameManager* game = GameManager::Instance()) {
    game->OnGameStart.Subscribe(this, &HomeButton::GameStart);
    game->OnGameEnd.Subscribe(this, &HomeButton::GameEnd);
  } else {
    Log::Error("HomeButton: no GameManager in the scene; the button never shows");
  }
}

void HomeButton::GameStart(bool /*usePowerDrink*/) { StartSequence(DelayActive(ActiveDelay)); }

void HomeButton::GameEnd(bool /*isClear*/) { GetObject().SetActive(false); }

Sequence HomeButton::DelayActive(float delay) {
  co_await Wait(delay);
  float fade = 0.0f;
  if (TweenAlpha* tween = twFadeIn.Get()) {
    tween->PlayForward();
    fade = tween->duration;
  } else {
    Log::Warning("HomeButton: no twFadeIn; the button appears without fading");
  }
  co_await Wait(fade);
  GameButtonRetry::SetLive(myButton.Get(), myCollider.Get(), true);
}

void HomeButton::OnClick() {
  ButtonAssistant::OnClick();
  GameButtonRetry::AbandonGame("HomeButton");
}

}  // namespace slugger
