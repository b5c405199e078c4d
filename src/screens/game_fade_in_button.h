// GameFadeInButton: the base of the play screen's retry and home buttons. Such a button is hidden and dead
// until a game has run for ActiveDelay seconds, then fades in and takes taps once the fade is over; it
// leaves when the game ends. A tap abandons the game and reloads the play scene, so the next game starts
// from the title's state without any results.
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

class GameFadeInButton : public ButtonAssistant {
 public:
  // Scene-supplied.
  Ref<Button> myButton;
  Ref<TouchArea> myCollider;
  Ref<TweenAlpha> twFadeIn;
  // How long after the game starts the fade-in waits, in seconds.
  float ActiveDelay = 0.0f;

  // Handler of the game manager's OnGameStart: the timed fade-in.
  void GameStart(bool usePowerDrink);
  // Handler of the game manager's OnGameEnd: hides the button.
  void GameEnd(bool isClear);
  // Waits `delay`, fades in, waits LiveAfterFadeSeconds() more, and turns the button live.
  Sequence DelayActive(float delay);
  // The base click, then Retry of the game manager and the play scene "Game" again; a missing manager
  // or navigator is logged and the rest still runs.
  void OnClick() override;

 protected:
  // Binds "myButton", "myCollider", "twFadeIn", "ActiveDelay" for a subclass's Bind.
  template <class T>
  static void BindFadeIn(Binder<T>& b) {
    b.Field("myButton", &GameFadeInButton::myButton);
    b.Field("myCollider", &GameFadeInButton::myCollider);
    b.Field("twFadeIn", &GameFadeInButton::twFadeIn);
    b.Field("ActiveDelay", &GameFadeInButton::ActiveDelay);
  }

  // Dead and transparent, listening for the start and end of a game.
  void WaitForGame();
  // Switches the button's input and its touch area on or off together (either may be missing).
  void SetLive(bool live);

  // The class name the log lines carry.
  virtual std::string_view Name() const = 0;
  // Extra wait after the fade-in before the button takes taps.
  virtual float LiveAfterFadeSeconds() const { return 0.0f; }
  // Runs as the button turns live, before it takes taps.
  virtual void OnLive() {}
};

}  // namespace slugger
