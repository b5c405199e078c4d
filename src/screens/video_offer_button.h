// VideoOfferButton: the one pattern of the buttons that trade a rewarded video for a reward. A button is
// live (normal colouring, attention tween running, taps taken) only while the advertising layer says a
// video of its reward type can be shown; a tap asks for the video, and the video's outcome goes to the
// screen that owns the button. It listens to the advertising layer's video events only while it is
// shown, and pays only the answer to the video it asked for itself: a hidden button forgets its request,
// so a late answer, or one to another offer's request, is never applied. Subclasses name their reward
// type, analytics events and log name (Offer) and what the owner does with the outcome (OnVideoOutcome).
#pragma once

#include <string_view>

#include "native/ad_manager.h"
#include "native/video_request.h"
#include "platform/scene/binder.h"
#include "platform/scene/ref.h"
#include "services/button_assistant.h"

namespace slugger {

class TweenScale;

class VideoOfferButton : public ButtonAssistant {
 public:
  // What tells one offer from another.
  struct Offer {
    AdManager::RewardType rewardType;
    // Analytics keys of a showing of the live button and of a video outcome; empty reports nothing.
    std::string_view impressionEvent;
    std::string_view tapEvent;
    // The class name the outcome's log line carries.
    std::string_view className;
  };
  // Seconds after the button first becomes active at which the developer test build makes it live.
  static constexpr float TEST_BUILD_READY_SECONDS = 2.0f;

  // The attention animation, running exactly while the button is live.
  Ref<TweenScale> tweenScale;
  // Taps are ignored while false.
  bool CanTouch = true;

  // Whether the advertising layer can show a video of this button's type now (false without one).
  bool IsHaveRewardVideo() const;
  // Live: taps taken, collider on, normal colouring, the tween running, one impression reported. Dead:
  // no taps, collider off, disabled colouring, the tween stopped.
  void EnableMe(bool isEnable);
  void VideoReady();
  // Handlers of the advertising layer's events; other reward types are ignored, and so is an outcome that
  // does not answer this button's own request.
  void OnVideoLoaded(AdManager::RewardType typeReward);
  void AdManager_RewardVideoComplete(AdManager::RewardType type, bool isSuccess);
  // Logs "# Video Ad finished - <class> - isComplete : True" (or "False"), then hands the outcome on.
  void finishedVideo(bool isComplete);
  // Out of view for good: no taps, sprite and collider off, every child object hidden.
  void HideMe();
  // Nothing while CanTouch is false (not even the base click); otherwise the base click, then the video
  // (or, in the test build, a completed outcome at once).
  void OnClick() override;

  // Live or dead by the availability of a video, as the button first becomes active.
  void Awake() override;
  // In the test build the button turns live TEST_BUILD_READY_SECONDS later, video or none.
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 protected:
  virtual const Offer& Describe() const = 0;
  // The owner's step for the video's outcome.
  virtual void OnVideoOutcome(bool isComplete) = 0;

  // Binds "tweenScale" and the methods "EnableMe", "VideoReady", "HideMe" for a subclass's Bind.
  template <class T>
  static void BindOffer(Binder<T>& b) {
    b.Field("tweenScale", &VideoOfferButton::tweenScale);
    b.Method("VideoReady", &VideoOfferButton::VideoReady);
    b.Method("HideMe", &VideoOfferButton::HideMe);
  }

 private:
  void Subscribe();
  void Unsubscribe();
  bool _subscribed = false;
  // The video this button asked for, until its answer comes or the button is hidden.
  VideoRequest _request;
};

}  // namespace slugger
