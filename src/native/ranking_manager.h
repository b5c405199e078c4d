// RankingManager: opens the platform's leaderboard and reports scores through its RankingPlugin (which
// binds nothing and calls the common native instance). A run-wide singleton on "NativeManager".
#pragma once

#include <cstdint>

#include "core/singleton_component.h"
#include "native/decimal.h"
#include "platform/event/event.h"
#include "platform/scene/ref.h"

namespace slugger {

class RankingPlugin;

class RankingManager : public SingletonComponent<RankingManager> {
 public:
  // The leaderboard a score goes to when none is named.
  static constexpr int32_t DEFAULT_RANKING_NO = 1;
  // Scores in hundredths: a fractional score of 2.5 is reported as 250.
  static constexpr int32_t SCORE_SCALE = 100;

  // Raised after every opening of the leaderboard (the advert manager asks for an advert then).
  Sink<>& OnShowLeaderBoard() { return _onShowLeaderBoard; }

  // Adds the RankingPlugin to this object.
  void Init() override;

  // Opens the leaderboard (showLeaderBoard with 0), then raises OnShowLeaderBoard.
  void ShowLeaderBoard();
  // Reports to the leaderboard `rankingNo`; a float is cut toward zero (see RankingPlugin).
  void ReportScore(int32_t rankingNo, int32_t score);
  void ReportScore(int32_t rankingNo, float score);
  // To DEFAULT_RANKING_NO: a whole score as it is; a float or decimal one times SCORE_SCALE, the decimal
  // multiplied exactly before it becomes a float (0.53 reports 53 where the float 0.53 gives 52).
  void ReportScore(int32_t score);
  void ReportScore(float score);
  void ReportScore(Decimal score);

 private:
  RankingPlugin* Plugin(const char* request) const;

  Ref<RankingPlugin> _rankingPlugin;
  Signal<> _onShowLeaderBoard;
};

}  // namespace slugger
