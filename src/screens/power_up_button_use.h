// PowerUpButtonUse: the drink offer's video button. A watched video starts the game with the drink; a
// failed or skipped one starts it without. Either way the offer closes and the button goes.
#pragma once

#include "platform/scene/binder.h"
#include "platform/scene/ref.h"
#include "screens/video_offer_button.h"

namespace slugger {

class PowerUpQuest;

class PowerUpButtonUse : public VideoOfferButton {
 public:
  // Scene-supplied: the offer that starts the game.
  Ref<PowerUpQuest> powerUpQuest;

  // Field "powerUpQuest" and those of the offer.
  static void Bind(Binder<PowerUpButtonUse>& b);

 protected:
  const Offer& Describe() const override;
  // The offer's PlayWithPowerUp(isComplete), then HideMe.
  void OnVideoOutcome(bool isComplete) override;
};

}  // namespace slugger
