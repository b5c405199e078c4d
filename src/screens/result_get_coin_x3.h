// ResultGetCoinX3: the results panel's video claim button: three times the game's coins for a watched
// rewarded video, the plain amount for one that failed or was skipped. Either way the claim ends and the
// button goes.
#pragma once

#include "platform/scene/binder.h"
#include "platform/scene/ref.h"
#include "screens/video_offer_button.h"

namespace slugger {

class NewResultManager;

class ResultGetCoinX3 : public VideoOfferButton {
 public:
  // Scene-supplied: the panel that pays.
  Ref<NewResultManager> newResultManager;

  // Field "newResultManager" and those of the offer.
  static void Bind(Binder<ResultGetCoinX3>& b);

 protected:
  const Offer& Describe() const override;
  // The panel's GetCoin(isComplete), then HideMe.
  void OnVideoOutcome(bool isComplete) override;
};

}  // namespace slugger
