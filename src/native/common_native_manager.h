// CommonNativeManager: owns the game's one native binding (a CommonNativePlugin on its object, which the
// other plugins call through CommonAndroidPlugin) and offers the common native services: analytics
// events on three channels, the store review prompt, the store page and the maker's web page. It is the
// first manager on "NativeManager", so the binding exists before any other native call, and it tells
// the advert manager of every scene load.
#pragma once

#include <string_view>

#include "core/singleton_component.h"
#include "platform/scene/ref.h"

namespace slugger {

class CommonNativePlugin;
class NativeObject;

class CommonNativeManager : public SingletonComponent<CommonNativeManager> {
 public:
  // Adds and binds the CommonNativePlugin and follows the engine's scene loads.
  void Init() override;

  // The bound native instance the plugins without a binding of their own call; null when the native
  // side does not define the class.
  NativeObject* CommonAndroidPlugin() const;

  // Logs "OnLoadedScene + " and the build index, then sends the advert scene number of the current scene.
  void OnLoadedScene(int buildIndex);

  // Logs "ReportAnalytic " and the key, then reports it to reportToFacebookAnalytic and then to
  // reportToFlurry.
  void ReportAnalytic(std::string_view key);
  // ReportAnalytic of the level key `format` filled with `level`, for the levels
  // AnalyticsKey::IsReportedLevel admits; nothing for the others.
  void ReportLevelAnalytic(std::string_view format, int level);
  // Logs "ReportTenjinAnalytic " and the key, then reports it to reportToTenjinAnalytic.
  void ReportTenjinAnalytic(std::string_view key);

  // Logs "ShowReviewPopUp" and asks for the store review prompt.
  void ShowReviewPopUp();
  // Logs "ShowAppStoreInApp" and opens the store page; the id does not travel to the native side.
  void ShowAppStoreInApp(int appId);
  // Logs "ShowCommonWeb" and opens the maker's web page: the Japanese one on a Japanese system, the
  // other one for every other language.
  void ShowCommonWeb();

 private:
  // The plugin, or null (logged, naming the request) before Init.
  CommonNativePlugin* Plugin(std::string_view request) const;

  Ref<CommonNativePlugin> _commonNativePlugin;
};

}  // namespace slugger
