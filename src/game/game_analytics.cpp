/*
 * Passes analytics events to the native manager through one shared lookup, which logs a warning
 * and returns null when there is no manager, so both report methods then do nothing more.
 */
#include "game/game_analytics.h"

#include <string>

#include "native/common_native_manager.h"
#include "platform/log/log.h"

namespace slugger {

namespace {

CommonNativeManager* Manager(std::string_view key) {
  CommonNativeManager* manager = CommonNativeManager::Instance();
  if (manager == nullptr) Log::Warning("analytics \"" + std::string(key) + "\" not sent: no CommonNativeManager");
  return manager;
}

}  // namespace

void GameAnalytics::Report(std::string_view key) {
  if (CommonNativeManager* manager = Manager(key)) manager->ReportAnalytic(key);
}

void GameAnalytics::ReportLevel(std::string_view format, int level) {
  // The warning would name the unfilled format, without the level.
  if (CommonNativeManager* manager = Manager(format)) manager->ReportLevelAnalytic(format, level);
}

}  // namespace slugger
