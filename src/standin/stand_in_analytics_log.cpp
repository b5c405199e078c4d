/*
 * Turns each event into one compact JSON line and appends it to the file, which is opened and
 * closed again for every event. An empty _file means recording is off.
 */
#include "standin/stand_in_analytics_log.h"

#include <fstream>
#include <string>
#include <system_error>

#include <nlohmann/json.hpp>

#include "platform/device/date_time.h"
#include "platform/log/log.h"

namespace slugger {

StandInAnalyticsLog::StandInAnalyticsLog(std::filesystem::path dataDir) {
  if (!dataDir.empty()) _file = dataDir / FILE_NAME;
}

void StandInAnalyticsLog::Append(const DateTime& time, std::string_view channel, std::string_view key) {
  if (_file.empty()) {
    _logOnce.Info("directory", "analytics: no data directory; events are not recorded");
    return;
  }
  // Texts from the game are escaped by the JSON writer (invalid UTF-8 replaced), so one event is always
  // one line.
  const nlohmann::ordered_json line = {{"time", time.ToIso8601()}, {"channel", channel}, {"key", key}};
  const std::string text = line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
  std::error_code code;
  // The error code is not looked at: if the directory cannot be made, opening the file fails and
  // the check below catches it.
  std::filesystem::create_directories(_file.parent_path(), code);
  std::ofstream out(_file, std::ios::binary | std::ios::app);
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  out.flush();
  // The stream state covers a failed open as well as a failed write or flush.
  if (!out && _logOnce.First("write")) {
    Log::Error("analytics: cannot append to " + _file.string() + "; events are not recorded");
  }
}

}  // namespace slugger
