/*
 * Turns the outcome of a rewarded video into the tripled offline claim. A completed video goes to
 * the pop-up's BonusRewardTouched and the button then hides; an incomplete one leaves the offer as
 * it was. OnEnable tells the first showing from later ones, which must bring the button back.
 */
#include "screens/offline_reward_button_coinx3.h"

#include "native/analytics_key.h"
#include "platform/log/log.h"
#include "platform/scene/object.h"
#include "platform/ui/sprite.h"
#include "platform/ui/tween_scale.h"
#include "screens/offline_reward_manager.h"

namespace slugger {

void OfflineRewardButtonCoinx3::Bind(Binder<OfflineRewardButtonCoinx3>& b) {
  b.RequiredField("offlineRewardManager", &OfflineRewardButtonCoinx3::offlineRewardManager);
  BindOffer(b);
}

void OfflineRewardButtonCoinx3::OnEnable() {
  VideoOfferButton::OnEnable();
  if (!_shownBefore) {
    // The first showing was decided as the button woke.
    _shownBefore = true;
    return;
  }
  // Undoes an earlier claim's HideMe for a new offer.
  if (Sprite* sprite = _sprite.Get()) sprite->SetEnabled(true);
  for (const auto& child : GetObject().Children()) child->SetActive(true);
  EnableMe(IsHaveRewardVideo());
}

const VideoOfferButton::Offer& OfflineRewardButtonCoinx3::Describe() const {
  static const Offer offer{AdManager::RewardType::OfflineReward, AnalyticsKey::OFFLINE_REWARD_IMP,
                           AnalyticsKey::OFFLINE_REWARD_TAP, "OfflineRewardButtonCoinx3"};
  return offer;
}

void OfflineRewardButtonCoinx3::OnVideoOutcome(bool isComplete) {
  if (!isComplete) {
    // The pop-up hears nothing of this outcome, so the plain claim can still pay.
    EnableMe(IsHaveRewardVideo());
    return;
  }
  if (OfflineRewardManager* popUp = offlineRewardManager.Get()) {
    popUp->BonusRewardTouched();
  } else {
    Log::Error("OfflineRewardButtonCoinx3: no offlineRewardManager; the video's outcome pays nothing");
  }
  // BonusRewardTouched hides the plain button alone, so this one hides itself.
  HideMe();
}

}  // namespace slugger
