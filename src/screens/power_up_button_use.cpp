/*
 * Passes the outcome of the rewarded video to PowerUpQuest, which starts the game with or without
 * the drink, and then hides the button.
 */
#include "screens/power_up_button_use.h"

#include "native/analytics_key.h"
#include "platform/log/log.h"
#include "platform/ui/tween_scale.h"
#include "screens/power_up_quest.h"

namespace slugger {

void PowerUpButtonUse::Bind(Binder<PowerUpButtonUse>& b) {
  b.RequiredField("powerUpQuest", &PowerUpButtonUse::powerUpQuest);
  BindOffer(b);
}

const VideoOfferButton::Offer& PowerUpButtonUse::Describe() const {
  static const Offer offer{AdManager::RewardType::PowerUpDrink, AnalyticsKey::POWER_UP_IMP, AnalyticsKey::POWER_UP_TAP,
                           "PowerUpButtonUse"};
  return offer;
}

void PowerUpButtonUse::OnVideoOutcome(bool isComplete) {
  if (PowerUpQuest* offer = powerUpQuest.Get()) {
    // An incomplete video counts as declining; after a choice already made, PlayWithPowerUp
    // ignores this call.
    offer->PlayWithPowerUp(isComplete);
  } else {
    Log::Error("PowerUpButtonUse: no powerUpQuest; the video's outcome starts nothing");
  }
  HideMe();
}

}  // namespace slugger
