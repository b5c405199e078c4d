/*
 * Carries a rewarded video offer from availability to outcome. Awake and the loaded event decide
 * through EnableMe whether the button is live, and a tap leaves a request in _request. The
 * completion event must settle that request before finishedVideo passes the result to the
 * subclass. Subscriptions follow OnEnable and OnDisable.
 */
#include "screens/video_offer_button.h"

#include <string>

#include "core/delay_extension.h"
#include "game/game_manager.h"
#include "native/common_native_manager.h"
#include "platform/log/log.h"
#include "platform/scene/object.h"
#include "platform/ui/button.h"
#include "platform/ui/sprite.h"
#include "platform/ui/touch_area.h"
#include "platform/ui/tween_scale.h"

namespace slugger {
namespace {

// Without a GameManager the build counts as a normal one.
bool IsTestBuild() {
  const GameManager* manager = GameManager::Instance();
  return manager != nullptr && manager->IsIOSBuildTest;
}

}  // namespace

bool VideoOfferButton::IsHaveRewardVideo() const {
  AdManager* ads = AdManager::Instance();
  return ads != nullptr && ads->CheckCanShowVideo(Describe().rewardType);
}

void VideoOfferButton::Awake() {
  ButtonAssistant::Awake();
  // Decided as the button first becomes active, before the next frame's taps are handled: left to
  // Start, a button shown during a frame would take a tap in the next one as live, video or none.
  EnableMe(IsHaveRewardVideo());
}

void VideoOfferButton::Start() {
  if (IsTestBuild()) {
    StartSequence(DelayExtension::DelayMethod(*this, TEST_BUILD_READY_SECONDS, [this] { VideoReady(); }));
  }
}

void VideoOfferButton::OnEnable() { Subscribe(); }
void VideoOfferButton::OnDisable() {
  Unsubscribe();
  // With the request dropped, an answer to it that comes after the button is shown again no longer
  // settles.
  _request.Drop();
}

void VideoOfferButton::Subscribe() {
  // The flag keeps a repeated call from adding the handlers twice, which would deliver each event
  // twice.
  if (_subscribed) return;
  _subscribed = true;
  AdManager::RewardVideoComplete().Subscribe(this, &VideoOfferButton::AdManager_RewardVideoComplete);
  AdManager::RewardVideoLoaded().Subscribe(this, &VideoOfferButton::OnVideoLoaded);
}

void VideoOfferButton::Unsubscribe() {
  if (!_subscribed) return;
  _subscribed = false;
  AdManager::RewardVideoComplete().Unsubscribe(this, &VideoOfferButton::AdManager_RewardVideoComplete);
  AdManager::RewardVideoLoaded().Unsubscribe(this, &VideoOfferButton::OnVideoLoaded);
}

void VideoOfferButton::EnableMe(bool isEnable) {
  CanTouch = isEnable;
  if (TweenScale* tween = tweenScale.Get()) tween->SetEnabled(isEnable);
  if (TouchArea* collider = _collider.Get()) collider->SetEnabled(isEnable);
  if (Button* button = _button.Get()) button->isEnabled = isEnable;
  // Turning the button off, or an offer with an empty key, ends here without an impression.
  if (!isEnable || Describe().impressionEvent.empty()) return;
  if (CommonNativeManager* common = CommonNativeManager::Instance()) common->ReportAnalytic(Describe().impressionEvent);
}

void VideoOfferButton::VideoReady() { EnableMe(true); }

void VideoOfferButton::OnVideoLoaded(AdManager::RewardType typeReward) {
  if (typeReward == Describe().rewardType) EnableMe(true);
}

void VideoOfferButton::AdManager_RewardVideoComplete(AdManager::RewardType type, bool isSuccess) {
  // The type is compared first, so an outcome of another type never reaches Settle and leaves this
  // button's request waiting.
  if (type != Describe().rewardType || !_request.Settle()) return;
  // Despite its name, tapEvent is reported when the outcome arrives, whether the video succeeded
  // or not.
  if (!Describe().tapEvent.empty()) {
    if (CommonNativeManager* common = CommonNativeManager::Instance()) common->ReportAnalytic(Describe().tapEvent);
  }
  finishedVideo(isSuccess);
}

void VideoOfferButton::finishedVideo(bool isComplete) {
  Log::Info("# Video Ad finished - " + std::string(Describe().className) +
            " - isComplete : " + (isComplete ? "True" : "False"));
  OnVideoOutcome(isComplete);
}

void VideoOfferButton::HideMe() {
  // OnClick checks this flag itself, so a click that does not come through the collider is refused
  // too.
  CanTouch = false;
  if (Sprite* sprite = _sprite.Get()) sprite->SetEnabled(false);
  if (TouchArea* collider = _collider.Get()) collider->SetEnabled(false);
  for (const auto& child : GetObject().Children()) child->SetActive(false);
}

void VideoOfferButton::OnClick() {
  if (!CanTouch) return;
  ButtonAssistant::OnClick();
  if (IsTestBuild()) {
    // The outcome is delivered within the tap: no request is made and tapEvent is not reported.
    finishedVideo(true);
    return;
  }
  // Only asks; the reward waits for AdManager_RewardVideoComplete.
  _request.Ask(Describe().rewardType, Describe().className);
}

}  // namespace slugger
