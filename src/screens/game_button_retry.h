// GameButtonRetry: the play screen's retry button (see GameFadeInButton). Once faded in it waits a frame's
// worth more, so the first tappable frame shows it at full alpha, and takes plain white looks.
#pragma once

#include "screens/game_fade_in_button.h"

namespace slugger {

class GameButtonRetry : public GameFadeInButton {
 public:
  // Extra wait after the fade-in, so the first tappable frame already shows the button at full alpha.
  static constexpr float LIVE_AFTER_FADE_SECONDS = 0.01f;
  // Pressed look of the live button: white at half alpha.
  static constexpr float PRESSED_ALPHA = 0.5f;

  // Fields "myButton", "myCollider", "twFadeIn", "ActiveDelay".
  static void Bind(Binder<GameButtonRetry>& b);

  // Dead and transparent, listening for the start and end of a game.
  void Awake() override;

 protected:
  std::string_view Name() const override { return "GameButtonRetry"; }
  float LiveAfterFadeSeconds() const override { return LIVE_AFTER_FADE_SECONDS; }
  // White in every state (pressed at half alpha), the sprite opaque.
  void OnLive() override;
};

}  // namespace slugger
