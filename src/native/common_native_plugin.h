// CommonNativePlugin: the plugin that binds the game's one native class ("CommonPlugin") and carries its
// common calls: analytics reports, the review prompt, the store page and the developer's site.
#pragma once

#include <string_view>

#include "native/native_plugin.h"

namespace slugger {

class CommonNativePlugin : public NativePlugin {
 public:
  // The native class's name under the package identifier (see NativePlugin::FullClassName).
  static constexpr std::string_view PLUGIN_NAME = "CommonPlugin";

  void ReportToFacebookAnalytic(std::string_view key);
  void ReportToFlurry(std::string_view key);
  void ReportToTenjinAnalytic(std::string_view key);
  void ShowReviewPopup();
  void ShowAppStoreInApp();
  void ShowCommonWebJPN();
  void ShowCommonWebUSA();
};

}  // namespace slugger
