// GameAnalytics: how the game control reports analytics events. The native manager lives under the
// run-wide manager; where it is missing (a scene run on its own, a tool) the event is logged as not sent
// rather than lost silently.
#pragma once

#include <string_view>

namespace slugger {

class GameAnalytics {
 public:
  GameAnalytics() = delete;

  static void Report(std::string_view key);
  // The level key `format` filled with `level`, for the levels that are reported.
  static void ReportLevel(std::string_view format, int level);
};

}  // namespace slugger
