// HomeButton: the play screen's home button (see GameFadeInButton), the same as the retry button but for
// its looks, which stay as the scene set them. In a run with the development aids on and the preference
// "HIDE_DEBUG" at 1 it is instead an invisible touch area, live from the first frame and through every game.
#pragma once

#include <string_view>

#include "screens/game_fade_in_button.h"

namespace slugger {

class HomeButton : public GameFadeInButton {
 public:
  static constexpr std::string_view HIDE_DEBUG_KEY = "HIDE_DEBUG";
  // The alpha of every look while hidden: drawn as good as invisible, yet hit by taps.
  static constexpr float HIDDEN_ALPHA = 1.0f / 255.0f;

  // Fields "myButton", "myCollider", "twFadeIn", "ActiveDelay".
  static void Bind(Binder<HomeButton>& b);

  // Hidden and live at once with the development aids on and "HIDE_DEBUG" at 1; otherwise dead and
  // transparent, listening for the start and end of a game.
  void Awake() override;

 protected:
  std::string_view Name() const override { return "HomeButton"; }
};

}  // namespace slugger
