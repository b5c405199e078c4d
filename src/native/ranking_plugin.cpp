/*
 * Logs leaderboard requests and forwards them as protocol calls, narrowing float scores to the
 * 32-bit integer that reportScore takes.
 */
#include "native/ranking_plugin.h"

#include <cmath>
#include <string>

#include "platform/log/log.h"
#include "platform/text/number_text.h"

namespace slugger {
namespace {

void LogScore(int32_t rankingNo, const std::string& score) {
  Log::Info(std::to_string(rankingNo) + ", スコア:" + score);
}

}  // namespace

void RankingPlugin::ShowLeaderBoard() {
  Log::Info("ShowLeaderBoard");
  CallNative(NativeProtocol::Call::SHOW_LEADER_BOARD, {int32_t{0}});
}

void RankingPlugin::ReportScore(int32_t rankingNo, int32_t score) {
  LogScore(rankingNo, std::to_string(score));
  CallNative(NativeProtocol::Call::REPORT_SCORE, {rankingNo, score});
}

void RankingPlugin::ReportScore(int32_t rankingNo, float score) {
  // Logged before the range check, so a refused score still shows up as given.
  LogScore(rankingNo, ShortestText(score));
  // Converting a float outside the int range is undefined, so such a score is refused, not wrapped.
  const float whole = std::trunc(score);
  // The negated form also refuses NaN, for which both comparisons are false. The upper bound is
  // exclusive because 2147483648 is one above the largest int32_t, while the lower bound itself
  // fits.
  if (!(whole >= -2147483648.0f && whole < 2147483648.0f)) {
    Log::Error("ReportScore: " + ShortestText(score) + " is no 32-bit score; not reported");
    return;
  }
  CallNative(NativeProtocol::Call::REPORT_SCORE, {rankingNo, static_cast<int32_t>(whole)});
}

}  // namespace slugger
