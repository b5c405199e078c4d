// MainButtonBuyer: the purchase logic of one of the title's upgrade buttons, beside its MainButtonItem
// view. A press buys the next level for its price in coins; from level 3, when the coins do not cover the
// price and the free-upgrade rotation points at this button, the next level is offered for a rewarded
// video instead, at most once while the title lives. Each level sets the price to 1.1 x (old price + 20)
// (the tuning values "Coin_W" and "Coin_R", read at every upgrade). The three upgrades are one
// design: a subclass names its row (Describe): its level and price in the player data, its place in the
// rotation, its reward type, its analytics key and its log name.
//
// Contracts:
// - Listens to coin changes from its first activation while it is shown, and catches up with the coins
//   when shown again; a standing video offer leaves the button alone whatever the coins do.
// - Listens to the advertising layer's video events only while shown, and takes only the answer to the
//   video it asked for itself; hiding the button forgets that request.
// - A watched video ends the offer: the level goes up without taking coins, and from then on the button
//   prices in coins again (never offering another video while the title lives).
// - A video started from the button sets the run's IsTitleViewingAds (the title's Play then ignores taps)
//   until its result arrives.
#pragma once

#include <string_view>

#include "native/ad_manager.h"
#include "native/video_request.h"
#include "platform/scene/binder.h"
#include "platform/scene/ref.h"
#include "services/button_assistant.h"

namespace slugger {

class MainButtonItem;

class MainButtonBuyer : public ButtonAssistant {
 public:
  // What tells one upgrade from another.
  struct Row {
    int (*level)();
    void (*setLevel)(int);
    int (*price)();
    void (*setPrice)(int);
    // The value of FreeUpMainButtonIndex that points at this button.
    int freeUpIndex;
    AdManager::RewardType rewardType;
    // The analytics key filled with the new level.
    std::string_view analyticsFormat;
    // The class name the video result's log line carries.
    std::string_view className;
  };
  // The level from which an upgrade may be offered for a video.
  static constexpr int VIDEO_OFFER_LEVEL = 3;
  // Seconds after the first activation at which the developer test build makes the offer live.
  static constexpr float TEST_BUILD_READY_SECONDS = 2.0f;

  // The view on the same object, found at the first activation.
  Ref<MainButtonItem> mainButtonItem;
  // The next level is offered for a rewarded video instead of coins.
  bool IsAdPrice = false;
  // The offer found a rewarded video ready.
  bool isVideoReady = false;
  // This button has started its one video; the title will not offer it another.
  bool isWatchOne = false;

  // The next price: W x (price + whole part of R), nearest integer with halves to even, in single
  // precision; a result no int holds saturates.
  static int NextPrice(int price, float coinR, float coinW);

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  // Live, dead or offering a video, by level, coins, the rotation and the offer's flags.
  void UpdateStatus();
  // A video became available: a standing offer that had none goes live.
  void VideoReady();
  // One level: level + 1, the next price, the analytics key, the burst, the view and the status.
  void Up();
  // Every change of the coins.
  void ChangeCoin(int value);
  // Handlers of the advertising layer's events; other reward types are ignored.
  void OnVideoLoaded(AdManager::RewardType type);
  void OnVideoComplete(AdManager::RewardType type, bool isSuccess);
  // In the test build a free level at once; otherwise nothing while dead; then the base click and the
  // video or the purchase.
  void OnClick() override;

 protected:
  virtual const Row& Describe() const = 0;

  // Binds the method "VideoReady" for a subclass's Bind.
  template <class T>
  static void BindBuyer(Binder<T>& b) {
    b.Method("VideoReady", &MainButtonBuyer::VideoReady);
  }

 private:
  void SubscribeCoins();
  void SubscribeVideos();
  void UnsubscribeAll();

  bool _started = false;
  bool _coinsSubscribed = false;
  bool _videosSubscribed = false;
  // The video this button asked for, until its answer comes or the button is hidden.
  VideoRequest _request;
};

}  // namespace slugger
