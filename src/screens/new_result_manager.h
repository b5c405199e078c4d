// NewResultManager: the results panel that closes every game. It counts up each ball's distance, shows
// the total and any new records, and lets the player take the total in coins: one per metre, or three
// times that for a rewarded video. The coins taken fly to the coin counter, the optional advert is
// requested after that, and the play scene reloads once the advertising layer reports the advert closed.
//
// Contracts:
// - The first activation counts the game as played (PlayCount + 1) and starts the show sequence; the
//   panel runs once per scene load.
// - GetCoin ends the claim once: a second call (a late video outcome, a double tap) changes nothing.
// - CloseInterAds is subscribed to the advertising layer's InterAdClose only while the panel is shown.
// - The timing lines show the game's swing tally: the mean error over the swings that had a centred tap,
//   and the best of them; a game without one says so in the first line and leaves the second empty.
// - The list shows every ball of ScoreList that has a row in the layout in use (five rows, or ten for the
//   developer's longer games), and the coin amount is the sum of the rows shown.
// Main thread only.
#pragma once

#include <string>
#include <vector>

#include "native/ad_manager.h"
#include "platform/scene/binder.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/sequence/sequence.h"

namespace slugger {

class CoinRewardManager;
class SwingTally;
class Label;
class Object;
class ResultRow;
class Sprite;
class TweenScale;

class NewResultManager : public Component {
 public:
  // Seconds of count-up per row.
  static constexpr float ShowListDuration = 0.3f;
  // Seconds from the start of the list to the total line, after the last row; from the total to the
  // buttons; and from the end of the list to the badges.
  static constexpr float BUTTONS_DELAY = 0.4f;
  static constexpr float BADGE_DELAY = 0.5f;
  // The rows of the five-row layout; longer games use the ten-row one.
  static constexpr int SHORT_LIST_ROWS = 5;
  // The radius of the coin burst around the plain button.
  static constexpr float COIN_BURST_RADIUS = 100.0f;
  // Gap between a button's coin icon and its amount, in interface units.
  static constexpr float COIN_GAP = 15.0f;
  // The coin layout of the plain and the video button: the label's widest, the group's centre and how far
  // left of the centre of the button the group may reach.
  static constexpr int NORMAL_LABEL_MAX_WIDTH = 224;
  static constexpr float NORMAL_CENTER_X = 0.0f;
  static constexpr float NORMAL_MIN_X = 145.0f;
  static constexpr int X3_LABEL_MAX_WIDTH = 200;
  static constexpr float X3_CENTER_X = -30.0f;
  static constexpr float X3_MIN_X = 165.0f;

  // Scene-supplied; see the panel's content.
  Ref<Object> ResultText;
  std::vector<Ref<ResultRow>> ResultList;
  std::vector<Ref<ResultRow>> ResultList10;
  // [0] is the five-row layout; [1] and [2] make up the ten-row one.
  std::vector<Ref<Object>> ScoreGroup;
  Ref<ResultRow> RowTotal;
  Ref<Object> ButtonGetCoin;
  Ref<Label> NormalCoinText;
  Ref<Sprite> NormalCoinIcon;
  Ref<Object> ButtonGetCoinX3;
  Ref<Label> X3CoinText;
  Ref<Sprite> X3CoinIcon;
  Ref<TweenScale> tweenScale;
  Ref<CoinRewardManager> coinRewardManager;
  Ref<Label> TimingAverageText;
  Ref<Label> TimingBestText;

  // Set by code: how long the next row's count-up waits (once the list is done, the list's duration), the
  // sum of the listed distances (the coin amount) and the balls of the game.
  float delayNext = 0.0f;
  int totalScore = 0;
  int InitBall = 5;

  // Fields "ResultText", "ResultList", "ResultList10", "ScoreGroup", "RowTotal", "ButtonGetCoin",
  // "NormalCoinText", "NormalCoinIcon", "ButtonGetCoinX3", "X3CoinText", "X3CoinIcon", "tweenScale",
  // "coinRewardManager", "TimingAverageText", "TimingBestText".
  static void Bind(Binder<NewResultManager>& b);

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  // Ends the claim: hides both buttons and pays totalScore, three times over when isX3, through the coin
  // fly-in; with nothing to pay goes straight to the advert step.
  void GetCoin(bool isX3);
  // Lays out a coin icon, a gap and the amount as one group centred on centerX, reaching no further left
  // than -minX (the amount is then shrunk into labelMaxWidth). Both widgets grow rightwards from their x.
  static void CenterCoin(Label* label, int labelMaxWidth, Sprite* sprite, float centerX, float minX);
  // The row's value counting from start to total over duration seconds, after delay seconds.
  void IncreaseAnimation(ResultRow* row, int start, int total, float duration, float delay);
  // After waitCoinAimation seconds, the advert step (or, in the test build, the reload).
  void BackToTitleWithDelay(float waitCoinAimation);
  // The advert is over: reload the play scene.
  void CloseInterAds(AdManager::InterstitialType type);
  // Fills the list, the total, the buttons' amounts and the timing lines, and schedules the badges.
  void CountScore();
  // The timing lines' texts in the current language.
  static std::string TimingAverageLine(const SwingTally& tally);
  static std::string TimingBestLine(const SwingTally& tally);
  Sequence ShowAnimationSeq();

 private:
  // The advert after a game, or the reload in the test build.
  void LeaveResults();

  bool _isClaimed = false;
  bool _subscribed = false;
};

}  // namespace slugger
