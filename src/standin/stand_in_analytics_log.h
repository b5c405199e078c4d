// StandInAnalyticsLog: where the native stand-in records analytics events: "analytics.jsonl" in the
// data directory, one JSON object a line, {"time": local ISO 8601, "channel": ..., "key": ...}, appended.
// Consent is the caller's business: this only writes. A write that fails is logged the first time and the
// game goes on; without a data directory nothing is written (said once).
#pragma once

#include <filesystem>
#include <string_view>

#include "platform/log/log.h"

namespace slugger {

class DateTime;

class StandInAnalyticsLog {
 public:
  static constexpr const char* FILE_NAME = "analytics.jsonl";

  explicit StandInAnalyticsLog(std::filesystem::path dataDir);

  void Append(const DateTime& time, std::string_view channel, std::string_view key);

 private:
  std::filesystem::path _file;  // empty: nothing is written
  Log::Once _logOnce;
};

}  // namespace slugger
