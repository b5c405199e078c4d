// BuildSetting: the identities the build gives the application: the package identifier the native classes
// are named under, and the store's application id the review button passes on.
#pragma once

#include <string_view>

namespace slugger {

class BuildSetting {
 public:
  BuildSetting() = delete;

  static constexpr std::string_view PACKAGE_IDENTIFIER = "com.skylineslugger.game";
  // Placeholder until the game has a store listing: the numeric id its store page will carry.
  static constexpr int APP_STORE_ID = 0;
};

}  // namespace slugger
