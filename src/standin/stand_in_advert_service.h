// StandInAdvertService: the native stand-in's adverts. Rewarded videos load (after the settings'
// delay with panels, at once in Auto, only when the script reports one in Manual) and play as a full-screen
// panel with a countdown that pays only when watched to the end; the optional advert after a game follows
// the settings' schedule and offers its close control after a delay; the leaderboard's adverts keep their
// own count on that schedule. One advert shows at a time; music pauses around it. Without a panel an
// advert answers by itself. The desktop has no pop-up adverts.
#pragma once

#include <cstdint>
#include <optional>

#include "standin/stand_in_native_host.h"
#include "platform/native/native_call.h"

namespace slugger {

class StandInAdvertService {
 public:
  explicit StandInAdvertService(StandInNativeHost& host) : _host(host) {}

  // The first load of the run.
  void Begin() { ScheduleVideoLoad(); }
  bool CanShowRewardVideo() const { return _videoReady; }
  // After the host's mode changed.
  void OnModeChanged();
  // Each input step, after the host's time moved on.
  void Advance();
  // A callback on its way to the game: in Manual mode the script's load report makes a video available.
  void OnDelivering(const NativeMessage& message);

  void ShowRewardVideo();
  void ShowOptionalAd(int32_t playCount);
  void ShowOptionalAdRank();
  void UpdateAd(int32_t adScene);
  void ShowPopupRect();
  void HidePopupRect();
  void CheckCanShowPopupRect(int32_t count);

 private:
  enum class AdvertKind { RewardedVideo, Interstitial, RankInterstitial };

  // The full-screen advert showing now.
  struct Advert {
    AdvertKind kind = AdvertKind::RewardedVideo;
    // Rewarded with a panel: the end of the video. Interstitial with a panel: when the close control
    // appears. Without a panel: when the advert answers by itself.
    int64_t dueTicks = 0;
    bool withPanel = false;
    Ref<StandInNativePanel> panel;
    bool closable = false;
    int secondsShown = -1;
  };

  void ScheduleVideoLoad();
  void VideoLoaded();
  void ShowAdvert(AdvertKind kind);
  void AdvanceAdvert();
  void ShowCountdown(Advert& advert, int64_t ticksLeft, const char* key);
  void OnAdvertPanelClosed();
  void FinishAdvert(bool watched);

  StandInNativeHost& _host;
  bool _videoReady = false;
  std::optional<int64_t> _videoLoadDue;
  std::optional<Advert> _advert;
  int _rankAdvertRequests = 0;
  int _adScene = 0;
};

}  // namespace slugger
