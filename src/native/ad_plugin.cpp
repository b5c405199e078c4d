/*
 * Turns each advert request into one native call by method name, with whole numbers as its only
 * arguments. Nothing is stored between calls. The reward check is the one request that returns an
 * answer; the others return nothing to the caller.
 */
#include "native/ad_plugin.h"

#include <string>

#include "platform/log/log.h"

namespace slugger {

// False can also mean that there was no native instance to ask, because CallNativeStaticBool
// answers false then.
bool AdPlugin::CanShowRewardVideo() { return CallNativeStaticBool("canShowRewardVideo"); }

void AdPlugin::ShowRewardVideo() { CallNative("showRewardVideo"); }

// The scene number goes to the log alone, and the native call carries just the play count:
// ShowSplashAd(1000, 10) logs 1000 and sends 10.
void AdPlugin::ShowSplashAd(int32_t sceneNo, int32_t playCount) {
  Log::Info("ShowSplashAd : " + std::to_string(sceneNo));
  CallNative("showOptionalAd", {playCount});
}

void AdPlugin::UpdateAdByScene(int32_t adSceneNo) {
  Log::Info("UpdateAdByScene : " + std::to_string(adSceneNo));
  CallNative("updateAd", {adSceneNo});
}

void AdPlugin::ShowWallAd() {
  Log::Info("ShowWallAd");
  CallNative("showWallAd");
}

void AdPlugin::CheckCanShowPopupRect(int32_t count) { CallNative("checkCanShowPopupRect", {count}); }

void AdPlugin::ShowPopupRect() { CallNative("showPopupRect"); }

void AdPlugin::HidePopupRect() { CallNative("hidePopupRect"); }

void AdPlugin::ReportSessionPlayCount(int32_t playCount) { CallNative("reportSessionPlayCount", {playCount}); }

void AdPlugin::ReportGDPRAnalytic(int32_t result) { CallNative("reportGDPRAnalytic", {result}); }

void AdPlugin::ReportGDPRAds(int32_t result) { CallNative("reportGDPRAds", {result}); }

void AdPlugin::ReportRetentionCount(int32_t dayCount) { CallNative("reportRetentionCount", {dayCount}); }

void AdPlugin::AddAdToLeaderBoard() {
  Log::Info("AddAdToLeaderBoard");
  CallNative("showOptionalAdRank");
}

}  // namespace slugger
