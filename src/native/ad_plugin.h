// AdPlugin: the advert manager's plugin half. It binds no native class of its own and calls the common
// instance (NativePlugin): rewarded videos, the optional full-screen advert, the advert scene number,
// the wall and pop-up adverts, the play count and the consent results.
#pragma once

#include <cstdint>

#include "native/native_plugin.h"

namespace slugger {

class AdPlugin : public NativePlugin {
 public:
  // Asks the native side whether a rewarded video is ready to show (static canShowRewardVideo).
  bool CanShowRewardVideo();
  void ShowRewardVideo();
  // Logs "ShowSplashAd : " and the scene number, then calls showOptionalAd with the play count.
  void ShowSplashAd(int32_t sceneNo, int32_t playCount);
  // Logs "UpdateAdByScene : " and the number, then calls updateAd with it.
  void UpdateAdByScene(int32_t adSceneNo);
  // Logs "ShowWallAd", then calls showWallAd.
  void ShowWallAd();
  void CheckCanShowPopupRect(int32_t count);
  void ShowPopupRect();
  void HidePopupRect();
  void ReportSessionPlayCount(int32_t playCount);
  void ReportGDPRAnalytic(int32_t result);
  void ReportGDPRAds(int32_t result);
  void ReportRetentionCount(int32_t dayCount);
  // Logs "AddAdToLeaderBoard", then asks for the leaderboard's advert (showOptionalAdRank).
  void AddAdToLeaderBoard();
};

}  // namespace slugger
