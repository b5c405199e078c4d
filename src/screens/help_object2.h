// HelpObject2: the tap hint, a hand and an arrow over the field that teach a fresh player to tap. It stays
// unseen on the title and under the versus intro, fades in when the first game of a fresh player starts
// (the pitcher winds up for the first pitch then), and fades away at the player's first tap, or when the
// first ball's turn is over without one; in any later game it is hidden as the game starts. On a tall
// notched screen the arrow sits lower, clear of the raised top of the interface.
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
  // The fades of the hint (in, and out with the hand), and when the hint is hidden after it starts fading
  // out, in seconds.
  static constexpr float FADE_SECONDS = 0.2f;
  static constexpr float CLOSE_DELAY = 1.0f;

  // Scene-supplied.
  Ref<Sprite> handObj;
  Ref<Object> arrow;

  // Fields "handObj", "arrow".
  static void Bind(Binder<HelpObject2>& b);

  // Places the arrow for the screen, makes the hint unseen and listens to the game's start, its next
  // pitch and its end.
  void Awake() override;
  // While the hint teaches, the first press of the pointer ends the lesson.
  void Update() override;
  // Handler of the game manager's OnGameStart: the hint fades in for a fresh player's first game (no
  // game played yet) and is hidden for any other.
  void GameStart(bool usePowerDrink);
  // Hides the hint.
  void CloseHelp();

 private:
  // The fade-out of the hint and of the hand, then CloseHelp; once.
  void EndLesson();

  // Shown for the lesson and not yet fading out.
  bool _teaching = false;
};

}  // namespace slugger
