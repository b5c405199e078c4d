// SpecialButtonClaim: the rewarded-video button that claims the revealed special character. A watched
// video claims it (the bar's screen then hides this button itself); a failed or skipped one declines it.
#pragma once

#include "platform/scene/binder.h"
#include "platform/scene/ref.h"
#include "screens/video_offer_button.h"

namespace slugger {

class SpecialCharaProgess;

class SpecialButtonClaim : public VideoOfferButton {
 public:
  // Scene-supplied: the owning screen.
  Ref<SpecialCharaProgess> specialChara;

  // Field "specialChara" and those of the offer pattern.
  static void Bind(Binder<SpecialButtonClaim>& b);

 protected:
  const Offer& Describe() const override;
  void OnVideoOutcome(bool isComplete) override;
};

}  // namespace slugger
