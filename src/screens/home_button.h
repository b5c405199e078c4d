// HomeButton: the play screen's home button. Like the retry button it fades in ActiveDelay seconds into a
// game, leaves when the game ends, and a tap abandons the game and reloads the play scene. With the
// developer preference "HIDE_DEBUG" at 1 it is instead an invisible touch area, live from the first frame
// and through every game.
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

class HomeButton : public ButtonAssistant {
 public:
  static constexpr std::string_view HIDE_DEBUG_KEY = "HIDE_DEBUG";
  // The alpha of every look while hidden: drawn as good as invisible, yet hit by taps.
  static constexpr float HIDDEN_ALPHA = 1.0f / 255.0f;

  // Scene-supplied.
  Ref<Button> myButton;
  Ref<TouchArea> myCollider;
  Ref<TweenAlpha> twFadeIn;
  // Seconds after the game's start before the fade-in begins.
  float ActiveDelay = 0.0f;

  // Fields "myButton", "myCollider", "twFadeIn", "ActiveDelay".
  static void Bind(Binder<HomeButton>& b);

  // Hidden and live at once with "HIDE_DEBUG" at 1; otherwise dead and transparent, listening for the
  // start and end of a game.
  void Awake() override;
  // Handler of the game manager's OnGameStart: the timed fade-in.
  void GameStart(bool usePowerDrink);
  // Handler of the game manager's OnGameEnd: hides the button.
  void GameEnd(bool isClear);
  // Waits `delay`, fades in, and turns the button live; the colours stay as the scene set them.
  Sequence DelayActive(float delay);
  // The same as the retry button: the base click, then the game is abandoned and the scene reloaded.
  void OnClick() override;
};

}  // namespace slugger
