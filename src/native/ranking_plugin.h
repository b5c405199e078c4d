// RankingPlugin: the leaderboard manager's plugin half. It binds no native class of its own and calls
// the common instance (NativePlugin).
#pragma once

#include <cstdint>

#include "native/native_plugin.h"

namespace slugger {

class RankingPlugin : public NativePlugin {
 public:
  // Logs "ShowLeaderBoard", then calls showLeaderBoard with 0.
  void ShowLeaderBoard();
  // Logs "<rankingNo>, スコア:<score>", then calls reportScore with both.
  void ReportScore(int32_t rankingNo, int32_t score);
  // The same log with the float as given; reportScore receives it cut toward zero (a value beyond the
  // 32-bit range, or not a number, is logged and not reported).
  void ReportScore(int32_t rankingNo, float score);
};

}  // namespace slugger
