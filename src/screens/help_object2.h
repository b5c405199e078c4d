// HelpObject2: the tap hint over the batter before the first pitch, a hand and an arrow telling the player
// to tap. It fades away as the game starts and is hidden a second later. On a tall notched screen the
// arrow sits lower, clear of the raised top of the interface.
#pragma once

#include "platform/scene/binder.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace slugger {

class Sprite;

class HelpObject2 : public Component {
 public:
  // How far the arrow moves down on a notched screen, in interface units.
  static constexpr float IPHONE_X_ARROW_DROP = 30.0f;
  // The fade of the hint and of the hand, and when the hint is hidden, in seconds after the game's start.
  static constexpr float FADE_SECONDS = 0.2f;
  static constexpr float CLOSE_DELAY = 1.0f;

  // Scene-supplied.
  Ref<Sprite> handObj;
  Ref<Object> arrow;

  // Fields "handObj", "arrow".
  static void Bind(Binder<HelpObject2>& b);

  // Places the arrow for the screen and listens for the start of a game.
  void Awake() override;
  // Handler of the game manager's OnGameStart: the fade-out, then CloseHelp.
  void GameStart(bool usePowerDrink);
  // Hides the hint.
  void CloseHelp();
};

}  // namespace slugger
