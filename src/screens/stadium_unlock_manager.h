// StadiumUnlockManager: the new-stadium view inside the level-up overlay. When the view first shows it
// celebrates, offers Use and Later after a moment, and then hands the chain back to the overlay.
#pragma once

#include "platform/scene/binder.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/sequence/sequence.h"

namespace slugger {

class LevelUpManager;
class Object;
class OpenEffect;

class StadiumUnlockManager : public Component {
 public:
  // Scene-supplied; the buttons are hidden in the scene.
  Ref<Object> ButtonUse;
  Ref<Object> ButtonLater;
  Ref<OpenEffect> effect;
  // The overlay, found among the parents at start.
  Ref<LevelUpManager> levelUpManager;

  // Fields "ButtonUse", "ButtonLater", "effect"; methods "OnStadiumUseClicked", "OnStadiumLaterClicked".
  static void Bind(Binder<StadiumUnlockManager>& b);

  // First shown: finds the overlay and starts ShowSeq.
  void Start() override;
  // The sound and the burst; Use and Later after the overlay's BUTTONS_DELAY.
  Sequence ShowSeq();
  // Use selects the new stadium for the next game; both then go on to the special character bar or the end.
  void OnStadiumUseClicked();
  void OnStadiumLaterClicked();
  void CheckShowSpecial();

 private:
  bool _answered = false;
};

}  // namespace slugger
