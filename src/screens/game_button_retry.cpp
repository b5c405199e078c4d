#include "screens/game_button_retry.h"

#include <string>

#include "core/scene_name.h"
#include "game/game_manager.h"
#include "platform/log/log.h"
#include "platform/scene/object.h"
#include "platform/ui/button.h"
#include "platform/ui/sprite.h"
#include "platform/ui/touch_area.h"
#include "platform/ui/tween_alpha.h"
#include "services/scene_navigator.h"

namespace slugger {

void GameButtonRetry::Bind(Binder<GameButtonRetry>& b) {
  b.Field("myButton", &GameButtonRetry::myButton);
  b.Field("myCollider", &GameButtonRetry::myCollider);
  b.Field("twFadeIn", &GameButtonRetry::twFadeIn);
  b.Field("ActiveDelay", &GameButtonRetry::ActiveDelay);
}

void GameButtonRetry::SetLive(Button* button, TouchArea* collider, bool live) {
  if (button != nullptr) button->isEnabled = live;
  if (collider != nullptr) collider->SetEnabled(live);
}

void GameButtonRetry::AbandonGame(std::string_view who) {
  if (GameManager* game = GameManager::Instance()) {
    game->Retry();
  } else {
    Log::Error(std::string(who) + ": no GameManager to retry with");
  }
  if (SceneNavigator* navigator = SceneNavigator::Instance()) {
    navigator->MoveToScene(SceneName::GAME);
  } else {
    Log::Error(std::string(who) + ": no SceneNavigator to reload \"Game\" with");
  }
}

void GameButtonRetry::Awake() {
  ButtonAssistant::Awake();
  SetLive(myButton.Get(), myCollider.Get(), false);
  if (Sprite* sprite = _sprite.Get()) sprite->SetAlpha(0.0f);
  if (GameManager* game = GameManager::Instance()) {
    game->OnGameStart.Subscribe(this, &GameButtonRetry::GameStart);
    game->OnGameEnd.Subscribe(this, &GameButtonRetry::GameEnd);
  } else {
    Log::Error("GameButtonRetry: no GameManager in the scene; the button never shows");
  }
}

void GameButtonRetry::GameStart(bool /*usePowerDrink*/) { StartSequence(DelayActive(ActiveDelay)); }

void GameButtonRetry::GameEnd(bool /*isClear*/) { GetObject().SetActive(false); }

Sequence GameButtonRetry::DelayActive(float delay) {
  co_await Wait(delay);
  float fade = 0.0f;
  if (TweenAlpha* tween = twFadeIn.Get()) {
    tween->PlayForward();
    fade = tween->duration;
  } else {
    Log::Warning("GameButtonRetry: no twFadeIn; the button appears without fading");
  }
  co_await Wait(fade + LIVE_AFTER_FADE_SECONDS);
  if (Button* button = myButton.Get()) {
    const Color white{1.0f, 1.0f, 1.0f, 1.0f};
    button->normalColor = white;
    button->pressedColor = Color{1.0f, 1.0f, 1.0f, PRESSED_ALPHA};
    button->hoverColor = white;
    button->disabledColor = white;
  }
  if (Sprite* sprite = _sprite.Get()) sprite->SetAlpha(1.0f);
  SetLive(myButton.Get(), myCollider.Get(), true);
}

void GameButtonRetry::OnClick() {
  ButtonAssistant::OnClick();
  AbandonGame("GameButtonRetry");
}

}  // namespace slugger
