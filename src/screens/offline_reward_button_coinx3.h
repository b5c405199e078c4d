// OfflineRewardButtonCoinx3: the offline pop-up's video claim button: three times the offline coins for a
// watched rewarded video. A video that failed or was skipped leaves the offer open: the button asks
// again whether a video can be shown and stays, live or greyed by the answer, beside the plain claim.
// The pop-up can open again in the same scene (a later return from the background): each showing after
// the first brings the button back into view and asks afresh whether a video can be shown.
#pragma once

#include "platform/scene/binder.h"
#include "platform/scene/ref.h"
#include "screens/video_offer_button.h"

namespace slugger {

class OfflineRewardManager;

class OfflineRewardButtonCoinx3 : public VideoOfferButton {
 public:
  // Scene-supplied: the pop-up that pays.
  Ref<OfflineRewardManager> offlineRewardManager;

  // Field "offlineRewardManager" and those of the offer.
  static void Bind(Binder<OfflineRewardButtonCoinx3>& b);

  void OnEnable() override;

 protected:
  const Offer& Describe() const override;
  // Watched: the pop-up's BonusRewardTouched, then HideMe. Otherwise EnableMe(IsHaveRewardVideo()).
  void OnVideoOutcome(bool isComplete) override;

 private:
  bool _shownBefore = false;
};

}  // namespace slugger
