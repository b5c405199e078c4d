/*
 * Sends each advert request to the native side as a named NativeProtocol call, with its numbers as
 * arguments. Only CanShowRewardVideo hands a result back to its caller; how a shown video or
 * optional advert ended is reported separately, through the callbacks AdManager binds.
 */
#include "native/ad_plugin.h"

#include <string>

#include "platform/log/log.h"

namespace slugger {

bool AdPlugin::CanShowRewardVideo() { return CallNativeStaticBool(NativeProtocol::Call::CAN_SHOW_REWARD_VIDEO); }

void AdPlugin::ShowRewardVideo() { CallNative(NativeProtocol::Call::SHOW_REWARD_VIDEO); }

// Only playCount travels to the native side; sceneNo goes no further than the log.
void AdPlugin::ShowSplashAd(int32_t sceneNo, int32_t playCount) {
  Log::Info("ShowSplashAd : " + std::to_string(sceneNo));
  CallNative(NativeProtocol::Call::SHOW_OPTIONAL_AD, {playCount});
}

void AdPlugin::UpdateAdByScene(int32_t adSceneNo) {
  Log::Info("UpdateAdByScene : " + std::to_string(adSceneNo));
  CallNative(NativeProtocol::Call::UPDATE_AD, {adSceneNo});
}

void AdPlugin::ShowWallAd() {
  Log::Info("ShowWallAd");
  CallNative(NativeProtocol::Call::SHOW_WALL_AD);
}

void AdPlugin::CheckCanShowPopupRect(int32_t count) {
  CallNative(NativeProtocol::Call::CHECK_CAN_SHOW_POPUP_RECT, {count});
}

void AdPlugin::ShowPopupRect() { CallNative(NativeProtocol::Call::SHOW_POPUP_RECT); }

void AdPlugin::HidePopupRect() { CallNative(NativeProtocol::Call::HIDE_POPUP_RECT); }

void AdPlugin::ReportSessionPlayCount(int32_t playCount) {
  CallNative(NativeProtocol::Call::REPORT_SESSION_PLAY_COUNT, {playCount});
}

void AdPlugin::ReportGDPRAnalytic(int32_t result) { CallNative(NativeProtocol::Call::REPORT_GDPR_ANALYTIC, {result}); }

void AdPlugin::ReportGDPRAds(int32_t result) { CallNative(NativeProtocol::Call::REPORT_GDPR_ADS, {result}); }

void AdPlugin::ReportRetentionCount(int32_t dayCount) {
  CallNative(NativeProtocol::Call::REPORT_RETENTION_COUNT, {dayCount});
}

// AdManager marks no advert as awaited for this call, so a FinishInterstial that follows it with
// no ShowSplashAd pending is logged and raises no InterAdClose.
void AdPlugin::AddAdToLeaderBoard() {
  Log::Info("AddAdToLeaderBoard");
  CallNative(NativeProtocol::Call::SHOW_OPTIONAL_AD_RANK);
}

}  // namespace slugger
