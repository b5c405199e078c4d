// BuildSetting: what the build gives the application: the package identifier the native classes are named
// under, the store's application id the review button passes on, and whether this is a developer build.
#pragma once

#include <string_view>

namespace slugger {

class BuildSetting {
 public:
  BuildSetting() = delete;

  static constexpr std::string_view PACKAGE_IDENTIFIER = "com.skylineslugger.game";
  // Placeholder until the game has a store listing: the numeric id its store page will carry.
  static constexpr int APP_STORE_ID = 0;
  // A developer build (CMake's SLUGGER_DEVELOPER) starts every run with the development aids on.
#if defined(SLUGGER_DEVELOPER_BUILD) && SLUGGER_DEVELOPER_BUILD
  static constexpr bool DEVELOPER_BUILD = true;
#else
  static constexpr bool DEVELOPER_BUILD = false;
#endif
};

}  // namespace slugger
