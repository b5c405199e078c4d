/*
 * Takes a retry button from dead and transparent to tappable once a game has started, and hides it
 * when the game ends. WaitForGame subscribes to the game's events, GameStart runs the timed
 * DelayActive, and a tap retries and reloads the scene. Subclasses supply the name, the extra wait
 * and the final look.
 */
#include "screens/game_fade_in_button.h"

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

void GameFadeInButton::SetLive(bool live) {
  if (Button* button = myButton.Get()) button->isEnabled = live;
  if (TouchArea* collider = myCollider.Get()) collider->SetEnabled(live);
}

void GameFadeInButton::WaitForGame() {
  SetLive(false);
  if (Sprite* sprite = _sprite.Get()) sprite->SetAlpha(0.0f);
  if (GameManager* game = GameManager::Instance()) {
    game->OnGameStart().Subscribe(this, &GameFadeInButton::GameStart);
    game->OnGameEnd().Subscribe(this, &GameFadeInButton::GameEnd);
  } else {
    Log::Error(std::string(Name()) + ": no GameManager in the scene; the button never shows");
  }
}

void GameFadeInButton::GameStart(bool /*usePowerDrink*/) { StartSequence(DelayActive(ActiveDelay)); }

void GameFadeInButton::GameEnd(bool /*isClear*/) { GetObject().SetActive(false); }

Sequence GameFadeInButton::DelayActive(float delay) {
  co_await Wait(delay);
  float fade = 0.0f;
  if (TweenAlpha* tween = twFadeIn.Get()) {
    tween->PlayForward();
    fade = tween->duration;
  } else {
    Log::Warning(std::string(Name()) + ": no twFadeIn; the button appears without fading");
  }
  // The wait follows the tween's own duration: a 0.5 second fade with 0.01 extra goes live 0.51
  // seconds after the fade starts.
  co_await Wait(fade + LiveAfterFadeSeconds());
  // The final look is set before the button can be tapped.
  OnLive();
  SetLive(true);
}

void GameFadeInButton::OnClick() {
  ButtonAssistant::OnClick();
  // Each step is checked separately, so a missing GameManager still lets the scene reload.
  if (GameManager* game = GameManager::Instance()) {
    game->Retry();
  } else {
    Log::Error(std::string(Name()) + ": no GameManager to retry with");
  }
  if (SceneNavigator* navigator = SceneNavigator::Instance()) {
    navigator->MoveToScene(SceneName::GAME);
  } else {
    Log::Error(std::string(Name()) + ": no SceneNavigator to reload \"Game\" with");
  }
}

}  // namespace slugger
