/*
 * Turns a rewarded video's outcome into a claim on the results panel, with Describe supplying the
 * offer and OnVideoOutcome taking the result.
 */
#include "screens/result_get_coin_x3.h"

#include "native/analytics_key.h"
#include "platform/log/log.h"
#include "platform/ui/tween_scale.h"
#include "screens/new_result_manager.h"

namespace slugger {

void ResultGetCoinX3::Bind(Binder<ResultGetCoinX3>& b) {
  b.RequiredField("newResultManager", &ResultGetCoinX3::newResultManager);
  BindOffer(b);
}

const VideoOfferButton::Offer& ResultGetCoinX3::Describe() const {
  // Static because a reference to it is returned and must outlive the call.
  static const Offer offer{AdManager::RewardType::ResultX3, AnalyticsKey::RESULT_X3_BUTTON_IMP,
                           AnalyticsKey::RESULT_X3_BUTTON_TAP, "ResultGetCoinX3"};
  return offer;
}

void ResultGetCoinX3::OnVideoOutcome(bool isComplete) {
  if (NewResultManager* panel = newResultManager.Get()) {
    panel->GetCoin(isComplete);
  } else {
    Log::Error("ResultGetCoinX3: no newResultManager; the video's outcome pays nothing");
  }
  // Outside the branch, so the button goes even when no panel was there to pay.
  HideMe();
}

}  // namespace slugger
