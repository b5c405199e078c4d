/*
 * Passes the result of a rewarded video on to the special character screen. Describe tells the
 * shared offer code which reward is at stake, and OnVideoOutcome turns the result into one call on
 * the owning screen, which does the actual claiming or declining.
 */
#include "screens/special_button_claim.h"

#include "platform/log/log.h"
#include "platform/ui/tween_scale.h"
#include "screens/special_chara_progess.h"

namespace slugger {

void SpecialButtonClaim::Bind(Binder<SpecialButtonClaim>& b) {
  // Bound as required because the outcome has nowhere to go without it.
  b.RequiredField("specialChara", &SpecialButtonClaim::specialChara);
  BindOffer(b);
}

const VideoOfferButton::Offer& SpecialButtonClaim::Describe() const {
  // The claim reports no analytics of its own.
  static const Offer offer{AdManager::RewardType::SpecialChara, "", "", "SpecialButtonClaim"};
  return offer;
}

void SpecialButtonClaim::OnVideoOutcome(bool isComplete) {
  SpecialCharaProgess* owner = specialChara.Get();
  if (owner == nullptr) {
    Log::Error("SpecialButtonClaim: no specialChara to hand the video's outcome to");
    return;
  }
  if (isComplete) {
    owner->OnSpecialClaim();
  } else {
    owner->OnSpecialNoThanks();
  }
}

}  // namespace slugger
