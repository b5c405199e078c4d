/*
 * Routes scores to the RankingPlugin. The one-argument overloads choose the default leaderboard
 * and, for fractional scores, the scale, then pass on to the two-argument ones, which alone touch
 * the plugin.
 */
#include "native/ranking_manager.h"

#include <string>

#include "native/ranking_plugin.h"
#include "platform/log/log.h"
#include "platform/scene/object.h"

namespace slugger {

void RankingManager::Init() {
  RankingPlugin& plugin = GetObject().AddComponent<RankingPlugin>();
  _rankingPlugin = Ref<RankingPlugin>(&plugin);
  // The empty name binds nothing, so calls go to the common instance.
  plugin.Init("");
}

RankingPlugin* RankingManager::Plugin(const char* request) const {
  if (!_rankingPlugin) Log::Error(std::string("RankingManager::") + request + ": not initialised; dropped");
  return _rankingPlugin.Get();
}

void RankingManager::ShowLeaderBoard() {
  if (RankingPlugin* plugin = Plugin("ShowLeaderBoard")) plugin->ShowLeaderBoard();
  // Raised even when the plugin was missing and the request was dropped.
  _onShowLeaderBoard.Raise();
}

void RankingManager::ReportScore(int32_t rankingNo, int32_t score) {
  if (RankingPlugin* plugin = Plugin("ReportScore")) plugin->ReportScore(rankingNo, score);
}

void RankingManager::ReportScore(int32_t rankingNo, float score) {
  if (RankingPlugin* plugin = Plugin("ReportScore")) plugin->ReportScore(rankingNo, score);
}

void RankingManager::ReportScore(int32_t score) { ReportScore(DEFAULT_RANKING_NO, score); }

void RankingManager::ReportScore(float score) {
  ReportScore(DEFAULT_RANKING_NO, score * static_cast<float>(SCORE_SCALE));
}

void RankingManager::ReportScore(Decimal score) {
  // Scaling comes before the conversion to float: 0.53 is 53 units at scale 2, times 100 gives
  // 5300 units, which is exactly 53 and survives the later cut toward zero.
  const std::optional<Decimal> scaled = score.Times(SCORE_SCALE);
  if (!scaled) {
    Log::Error("ReportScore: " + score.ToString() + " x " + std::to_string(SCORE_SCALE) +
               " does not fit; not reported");
    return;
  }
  ReportScore(DEFAULT_RANKING_NO, scaled->ToFloat());
}

}  // namespace slugger
