/*
 * Turns game requests into calls on one plugin component and passes scene loads on to the advert
 * side. Init has to run first: it adds and binds the plugin, then subscribes to the engine's scene
 * event. Requests fetch the plugin through one checking accessor, so a request made too early ends
 * as an error line and not as a null dereference.
 */
#include "native/common_native_manager.h"

#include <string>

#include "native/ad_manager.h"
#include "native/analytics_key.h"
#include "native/common_native_plugin.h"
#include "platform/device/device.h"
#include "platform/log/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "platform/text/text_format.h"

namespace slugger {

void CommonNativeManager::Init() {
  CommonNativePlugin& plugin = GetObject().AddComponent<CommonNativePlugin>();
  _commonNativePlugin = Ref<CommonNativePlugin>(&plugin);
  // PLUGIN_NAME is not empty, so this plugin gets an instance of its own, the one that Target() of
  // the non-binding plugins falls back on.
  plugin.Init(CommonNativePlugin::PLUGIN_NAME);
  GetEngine().SceneLoaded().Subscribe(this, &CommonNativeManager::OnLoadedScene);
}

NativeObject* CommonNativeManager::CommonAndroidPlugin() const {
  // Null in two cases: before Init, and when binding created no instance. Neither is logged here;
  // the calling plugin logs the dropped call.
  return _commonNativePlugin ? _commonNativePlugin->BoundInstance() : nullptr;
}

CommonNativePlugin* CommonNativeManager::Plugin(std::string_view request) const {
  if (!_commonNativePlugin) Log::Error("CommonNativeManager::" + std::string(request) + ": not initialised; dropped");
  return _commonNativePlugin.Get();
}

void CommonNativeManager::OnLoadedScene(int buildIndex) {
  Log::Info("OnLoadedScene + " + std::to_string(buildIndex));
  AdManager* ads = AdManager::Instance();
  if (ads == nullptr) {
    Log::Error("CommonNativeManager: no AdManager; the advert scene number is not sent");
    return;
  }
  ads->UpdateAdWithScene(GetEngine().ActiveScene().Name(), true);
}

void CommonNativeManager::ReportAnalytic(std::string_view key) {
  Log::Info("ReportAnalytic " + std::string(key));
  if (CommonNativePlugin* plugin = Plugin("ReportAnalytic")) {
    plugin->ReportToFacebookAnalytic(key);
    plugin->ReportToFlurry(key);
  }
}

void CommonNativeManager::ReportLevelAnalytic(std::string_view format, int level) {
  // The level is tested before any text is built or logged: 49 and 60 go out, 55 and 110 do not.
  if (AnalyticsKey::IsReportedLevel(level)) ReportAnalytic(FormatText(format, level));
}

void CommonNativeManager::ReportTenjinAnalytic(std::string_view key) {
  Log::Info("ReportTenjinAnalytic " + std::string(key));
  if (CommonNativePlugin* plugin = Plugin("ReportTenjinAnalytic")) plugin->ReportToTenjinAnalytic(key);
}

void CommonNativeManager::ShowReviewPopUp() {
  Log::Info("ShowReviewPopUp");
  if (CommonNativePlugin* plugin = Plugin("ShowReviewPopUp")) plugin->ShowReviewPopup();
}

void CommonNativeManager::ShowAppStoreInApp(int /*appId*/) {
  Log::Info("ShowAppStoreInApp");
  if (CommonNativePlugin* plugin = Plugin("ShowAppStoreInApp")) plugin->ShowAppStoreInApp();
}

void CommonNativeManager::ShowCommonWeb() {
  Log::Info("ShowCommonWeb");
  CommonNativePlugin* plugin = Plugin("ShowCommonWeb");
  if (plugin == nullptr) return;
  // The language is read at each call and not stored.
  if (Device::Current().SystemLanguageKind() == Device::Language::Japanese) {
    plugin->ShowCommonWebJPN();
  } else {
    plugin->ShowCommonWebUSA();
  }
}

}  // namespace slugger
