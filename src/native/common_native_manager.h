// CommonNativeManager: owns the game's single native binding (a CommonNativePlugin on its object, reached
// by the other plugins through CommonAndroidPlugin) and the shared native services: analytics on three
// channels, the store review prompt, and opening the store page or the maker's site. It comes first among
// the managers on "NativeManager" so that the binding is in place before anything else calls native
// code, and it lets the advert manager know whenever a scene has loaded.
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

  // Logs "OnLoadedScene + " and the build index, then passes the loaded scene's advert scene number on.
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
