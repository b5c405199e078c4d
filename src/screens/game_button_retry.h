// GameButtonRetry: the play screen's retry button. It is hidden and dead until a game has run for
// ActiveDelay seconds, then fades in and takes taps; it leaves when the game ends. A tap abandons the game
// and reloads the play scene, so the next game starts from the title's state without any results.
#pragma once

#include <string_view>

#include "platform/scene/binder.h"
#include "platform/scene/ref.h"
#include "platform/sequence/sequence.h"
#include "services/button_assistant.h"

namespace slugger {

class Button;
class TouchArea;
class TweenAlpha;

class GameButtonRetry : public ButtonAssistant {
 public:
  // Extra wait after the fade-in, so the first tappable frame already shows the button at full alpha.
  static constexpr float LIVE_AFTER_FADE_SECONDS = 0.01f;
  // Pressed look of the live button: white at half alpha.
  static constexpr float PRESSED_ALPHA = 0.5f;

  // Scene-supplied.
  Ref<Button> myButton;
  Ref<TouchArea> myCollider;
  Ref<TweenAlpha> twFadeIn;
  // Seconds after the game's start before the fade-in begins.
  float ActiveDelay = 0.0f;

  // Fields "myButton", "myCollider", "twFadeIn", "ActiveDelay".
  static void Bind(Binder<GameButtonRetry>& b);

  // Dead and transparent, listening for the start and end of a game.
  void Awake() override;
  // Handler of the game manager's OnGameStart: the timed fade-in.
  void GameStart(bool usePowerDrink);
  // Handler of the game manager's OnGameEnd: hides the button.
  void GameEnd(bool isClear);
  // Waits `delay`, fades in, and turns the button live.
  Sequence DelayActive(float delay);
  // The base click, then the game is abandoned and the play scene reloaded.
  void OnClick() override;

  // Shared with the home button, which has the same effect and the same dead state.
  // Switches the button's input and its touch area on or off together (either may be missing).
  static void SetLive(Button* button, TouchArea* collider, bool live);
  // Retry of the game manager, then the play scene "Game" again; a missing manager or navigator is
  // logged under `who` and the rest still runs.
  static void AbandonGame(std::string_view who);
};

}  // namespace slugger
