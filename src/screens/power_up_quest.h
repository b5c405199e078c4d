// PowerUpQuest: the power-up drink offer that a drink game opens as the versus intro finishes. A
// watched video raises the batting power by half for the game; declining (or a failed video) starts the
// game without it. On a drink game the batter and the pitcher wait for this offer: it starts them itself
// when it closes, however long the player takes.
//
// Contracts:
// - The video button shows at once, the decline button LATER_DELAY after Show.
// - PlayWithPowerUp closes the offer once: a second call (a second tap during the fade, a video outcome
//   after the decline) is ignored, so the batter and the pitcher start once and the drink applies once.
// - The drink multiplies Power only when PowerScale is 1 before the call. A retried game keeps the drink
//   (the game's reset applies PowerScale again) and is offered it again; taking it again changes nothing.
// - CLOSE_SECONDS after the choice the offer hides, the batter and the pitcher start, and the offer's
//   object is destroyed.
// Main thread only.
#pragma once

#include "platform/scene/binder.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/sequence/sequence.h"

namespace slugger {

class Label;
class Object;
class Pitcher;
class Player;
class TweenAlpha;
class TweenScale;

class PowerUpQuest : public Component {
 public:
  // The backdrop's dimmed alpha, the bonus in percent the line shows, the wait before the decline
  // button, the closing fade, and the drink's multiplier.
  static constexpr float BACKDROP_ALPHA = 0.6f;
  static constexpr int POWER_UP_PERCENT = 50;
  static constexpr float LATER_DELAY = 1.0f;
  static constexpr float CLOSE_SECONDS = 0.25f;
  static constexpr float DRINK_SCALE = 1.5f;

  // Scene-supplied; the buttons are hidden in the scene.
  Ref<TweenScale> tweenScale;
  Ref<TweenAlpha> backTweenAlpha;
  Ref<Object> ButtonUse;
  Ref<Object> ButtonLater;
  Ref<Player> player;
  Ref<Pitcher> pitcher;
  Ref<Label> LevelUpValueText;

  // Fields as above; methods "Show", "OnButtonLaterClicked" for the buttons to call.
  static void Bind(Binder<PowerUpQuest>& b);

  // Opens the offer: the backdrop from 0 to BACKDROP_ALPHA, the bonus line, then ShowSeq.
  void Show();
  // The backdrop and the pop, "powerupdrink_popup", the video button, and LATER_DELAY later the decline.
  Sequence ShowSeq();
  // The decline button: PlayWithPowerUp(false).
  void OnButtonLaterClicked();
  // Closes the offer and starts play, with the drink when usePowerUp (see Contracts).
  void PlayWithPowerUp(bool usePowerUp);

  bool IsClosing() const { return _closing; }

 private:
  Sequence CloseSeq(bool usePowerUp);
  // PowerScale to DRINK_SCALE and Power multiplied (half a level's power at power 0), unless the game
  // already has the drink.
  static void ApplyDrink();

  bool _closing = false;
};

}  // namespace slugger
