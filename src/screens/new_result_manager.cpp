/*
 * Runs the results screen from the play's scores to the return to the play scene. Start counts the
 * play and launches a timed sequence that fills the rows, then reveals the claim buttons; filling
 * the rows also builds the two values the rest depends on, the coin total and the accumulated row
 * delay. Claiming hands the total, single or tripled, to the coin animation and then leaves.
 * Outside the test build, leaving asks for an advert, and it is the advert's close event that
 * loads the scene, so the component must still be enabled and subscribed at that moment.
 */
#include "screens/new_result_manager.h"

#include <algorithm>
#include <optional>
#include <string>

#include "core/cache_data.h"
#include "core/delay_extension.h"
#include "core/main_manager.h"
#include "core/saturating.h"
#include "core/scene_name.h"
#include "core/user_data.h"
#include "field/swing_readout.h"
#include "game/game_manager.h"
#include "game/swing_tally.h"
#include "native/analytics_key.h"
#include "native/common_native_manager.h"
#include "platform/log/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/text/number_text.h"
#include "platform/text/text_format.h"
#include "platform/ui/label.h"
#include "platform/ui/localization.h"
#include "platform/ui/sprite.h"
#include "platform/ui/tween_scale.h"
#include "screens/coin_reward_manager.h"
#include "screens/count_up.h"
#include "screens/result_row.h"
#include "services/scene_navigator.h"

namespace slugger {
namespace {

constexpr std::string_view COIN_FORMAT = "{0}";
// The play counts reported on the second analytics channel.
constexpr int FIRST_PLAY = 1;
constexpr int FIFTH_PLAY = 5;

void SetShown(const Ref<Object>& object, bool shown) {
  if (Object* target = object.Get()) target->SetActive(shown);
}

// Without a GameManager the answer is false, so the normal route with adverts applies.
bool IsTestBuild() {
  const GameManager* game = GameManager::Instance();
  return game != nullptr && game->IsIOSBuildTest;
}

}  // namespace

void NewResultManager::Bind(Binder<NewResultManager>& b) {
  b.Field("ResultText", &NewResultManager::ResultText);
  b.Field("ResultList", &NewResultManager::ResultList);
  b.Field("ResultList10", &NewResultManager::ResultList10);
  b.Field("ScoreGroup", &NewResultManager::ScoreGroup);
  b.Field("RowTotal", &NewResultManager::RowTotal);
  b.Field("ButtonGetCoin", &NewResultManager::ButtonGetCoin);
  b.Field("NormalCoinText", &NewResultManager::NormalCoinText);
  b.Field("NormalCoinIcon", &NewResultManager::NormalCoinIcon);
  b.Field("ButtonGetCoinX3", &NewResultManager::ButtonGetCoinX3);
  b.Field("X3CoinText", &NewResultManager::X3CoinText);
  b.Field("X3CoinIcon", &NewResultManager::X3CoinIcon);
  b.Field("tweenScale", &NewResultManager::tweenScale);
  b.Field("coinRewardManager", &NewResultManager::coinRewardManager);
  b.Field("TimingAverageText", &NewResultManager::TimingAverageText);
  b.Field("TimingBestText", &NewResultManager::TimingBestText);
}

void NewResultManager::Start() {
  // Must come before the list choice below and before CountScore, which both compare InitBall with
  // SHORT_LIST_ROWS. Without a MainManager the field keeps the value it already had.
  if (const MainManager* run = MainManager::Instance()) InitBall = run->InitBall();

  // The play is counted and stored as the results open, not when the coins are claimed, so a
  // stored count of 4 becomes 5 here and sends the fifth-play report.
  const int playCount = UserData::PlayCount() + 1;
  UserData::SetPlayCount(playCount);
  if (CommonNativeManager* common = CommonNativeManager::Instance()) {
    if (playCount == FIRST_PLAY) common->ReportAnalytic(AnalyticsKey::FIRST_PLAY_COUNT);
    if (playCount == FIRST_PLAY || playCount == FIFTH_PLAY)
      common->ReportTenjinAnalytic(FormatText(AnalyticsKey::LEVEL_CLEARED, playCount));
  }

  SetShown(ResultText, false);
  const bool shortList = InitBall <= SHORT_LIST_ROWS;
  // The first group is shown for a short list and every other group for a long one: with shortList
  // false, index 0 gives false and index 1 gives true.
  for (size_t i = 0; i < ScoreGroup.size(); ++i) SetShown(ScoreGroup[i], (i == 0) == shortList);
  StartSequence(ShowAnimationSeq());
}

void NewResultManager::OnEnable() {
  // The flag pairs each Subscribe with one Unsubscribe, so a single advert close cannot call the
  // handler twice.
  if (_subscribed) return;
  _subscribed = true;
  AdManager::InterAdClose().Subscribe(this, &NewResultManager::CloseInterAds);
}

void NewResultManager::OnDisable() {
  if (!_subscribed) return;
  _subscribed = false;
  AdManager::InterAdClose().Unsubscribe(this, &NewResultManager::CloseInterAds);
}

// CountScore has to run before the second wait, because it advances delayNext by ShowListDuration
// per listed ball. With three balls, the rows start at delayNext, one duration later and two
// durations later, and the total row pops after the third duration.
Sequence NewResultManager::ShowAnimationSeq() {
  TweenScale* intro = tweenScale.Get();
  if (intro != nullptr) intro->PlayForward();
  co_await Wait(intro != nullptr ? intro->duration : 0.0f);
  SetShown(ResultText, true);
  CountScore();
  co_await Wait(delayNext);
  if (ResultRow* total = RowTotal.Get()) total->ShowScaleAction();
  co_await Wait(BUTTONS_DELAY);
  SetShown(ButtonGetCoin, true);
  // Tripling a total of zero would pay nothing, so only the plain button is offered then.
  if (totalScore > 0) SetShown(ButtonGetCoinX3, true);
}

void NewResultManager::CountScore() {
  // Uses the same limit as Start, so that the rows filled here match the group made visible there.
  const bool longList = InitBall > SHORT_LIST_ROWS;
  for (size_t i = 0; i < ResultList10.size(); ++i) {
    // With InitBall at 7, rows 0 to 6 are active and the rest hidden. The signed comparison also
    // hides every row when InitBall is zero or less.
    if (ResultRow* row = ResultList10[i].Get()) row->GetObject().SetActive(static_cast<int>(i) < InitBall);
  }
  const std::vector<Ref<ResultRow>>& rows = longList ? ResultList10 : ResultList;
  std::vector<int> scores;
  if (const GameManager* game = GameManager::Instance()) {
    scores = game->ScoreList;
    if (Label* line = TimingAverageText.Get()) line->SetText(TimingAverageLine(game->Swings));
    if (Label* line = TimingBestText.Get()) line->SetText(TimingBestLine(game->Swings));
  } else {
    Log::Error("NewResultManager: no GameManager in the scene; the list is empty");
  }
  if (scores.size() > rows.size())
    Log::Warning("NewResultManager: " + std::to_string(scores.size()) + " balls for " + std::to_string(rows.size()) +
                 " rows; the balls beyond the rows are not listed");
  // Limits the loop to indexes valid in both lists; balls past this count add nothing to
  // totalScore either.
  const size_t listed = std::min(scores.size(), rows.size());

  int bestScore = 0;
  ResultRow* bestRow = nullptr;
  for (size_t i = 0; i < listed; ++i) {
    const int score = scores[i];
    ResultRow* row = rows[i].Get();
    if (row != nullptr) {
      row->UpdateIndex(static_cast<int>(i) + 1);
      IncreaseAnimation(row, 0, score, ShowListDuration, delayNext);
    }
    delayNext += ShowListDuration;
    totalScore = Saturating::Add(totalScore, score);
    // The strict comparison leaves a tie with the earlier ball: scores 120, 150, 150 pick the
    // second row.
    if (bestRow == nullptr || score > bestScore) {
      bestScore = score;
      bestRow = row;
    }
  }
  // Equalling the stored record earns no badge. The badge delay uses delayNext after the loop, so
  // it falls after the last row's turn.
  if (bestRow != nullptr && bestScore > UserData::HighScorePerBall()) {
    bestRow->ShowBadge(delayNext + BADGE_DELAY);
    UserData::SetHighScorePerBall(bestScore);
  }

  if (Label* text = NormalCoinText.Get()) text->SetText(FormatText(COIN_FORMAT, totalScore));
  if (Label* text = X3CoinText.Get()) text->SetText(FormatText(COIN_FORMAT, Saturating::Multiply(3, totalScore)));
  // Both labels need their final text before this point, since the centring measures it.
  CenterCoin(NormalCoinText.Get(), NORMAL_LABEL_MAX_WIDTH, NormalCoinIcon.Get(), NORMAL_CENTER_X, NORMAL_MIN_X);
  CenterCoin(X3CoinText.Get(), X3_LABEL_MAX_WIDTH, X3CoinIcon.Get(), X3_CENTER_X, X3_MIN_X);

  if (ResultRow* total = RowTotal.Get()) {
    total->UpdateTotalText(totalScore);
    if (CacheData::Entity().IsNewRecored) total->ShowBadge(delayNext + BADGE_DELAY);
  }
}

std::string NewResultManager::TimingAverageLine(const SwingTally& tally) {
  const std::optional<double> mean = tally.MeanErrorMs();
  if (!mean) return Localization::Get("Result_TimingNone");
  return FormatText(Localization::Get("Result_TimingAverage"), {FixedText(*mean, 0)});
}

// An empty result blanks the label when there is no best swing; a best swing without an angle uses
// the miss wording, which takes the milliseconds alone.
std::string NewResultManager::TimingBestLine(const SwingTally& tally) {
  const std::optional<SwingTally::Best>& best = tally.BestSwing();
  if (!best) return {};
  const std::string ms = SwingReadout::SignedMs(best->ms);
  if (!best->angle) return FormatText(Localization::Get("Result_TimingBestMiss"), {ms});
  return FormatText(Localization::Get("Result_TimingBest"), {ms, FixedText(*best->angle, 1)});
}

// Centres icon, gap and amount as one group on centerX, treating both x positions as left edges.
// The group may not start left of -minX, so minX is given as a positive distance.
void NewResultManager::CenterCoin(Label* label, int labelMaxWidth, Sprite* sprite, float centerX, float minX) {
  if (label == nullptr || sprite == nullptr) return;
  // Measured once at the width of 2, so that resizing to the text always measures afresh.
  const float height = label->size.y;
  label->overflow = Label::Overflow::ShrinkContent;
  label->SetSize({2.0f, height});
  label->overflow = Label::Overflow::ResizeFreely;
  label->Refresh();
  const float iconWidth = sprite->size.x * sprite->GetTransform().LocalScale().x;
  float groupWidth = iconWidth + COIN_GAP + label->size.x;
  if (centerX - groupWidth / 2.0f < -minX) {
    label->overflow = Label::Overflow::ShrinkContent;
    label->SetSize({static_cast<float>(labelMaxWidth), height});
    // Chosen so that the icon lands exactly on the limit: with centerX 0 and minX 100, a group 240
    // wide would start at -120, so the width is taken as 200 and iconX becomes -100.
    groupWidth = 2.0f * (centerX + minX);
  }
  Transform& icon = sprite->GetTransform();
  const float iconX = centerX - groupWidth / 2.0f;
  icon.SetLocalPosition({iconX, icon.LocalPosition().y, icon.LocalPosition().z});
  Transform& amount = label->GetTransform();
  amount.SetLocalPosition({iconX + iconWidth + COIN_GAP, amount.LocalPosition().y, amount.LocalPosition().z});
}

void NewResultManager::IncreaseAnimation(ResultRow* row, int start, int total, float duration, float delay) {
  if (row == nullptr) return;
  // The row is looked up again through this Ref at every count step, so a row destroyed during the
  // delay or the count is skipped rather than dereferenced.
  Ref<ResultRow> target = row;
  // Capturing this reference binds the lambda to the engine's clock itself, not to a local, so it
  // stays usable after the method returns.
  const FrameClock& clock = GetEngine().Clock();
  StartSequence(DelayExtension::DelayMethod(*this, delay, [this, target, start, total, duration, &clock] {
    StartSequence(CountUp::Run(clock, start, total, duration, [target, total](int value) {
      ResultRow* shown = target.Get();
      if (shown == nullptr) return;
      // The row sounds for the ball's distance, not for the first frame's count, which is still 0 for a
      // short hit.
      shown->ShowMe(total, false);
      shown->UpdateValue(value);
    }));
  }));
}

void NewResultManager::GetCoin(bool isX3) {
  if (_isClaimed) {
    Log::Warning("NewResultManager: the coins were already claimed; a second claim pays nothing");
    return;
  }
  // Set before any payment or exit path, so a second press during the coin animation cannot pay
  // again.
  _isClaimed = true;
  SetShown(ButtonGetCoinX3, false);
  SetShown(ButtonGetCoin, false);
  if (totalScore <= 0) {
    LeaveResults();
    return;
  }
  // Same saturating product as the label in CountScore, so the amount paid equals the amount
  // shown: 250 becomes 750.
  const int amount = isX3 ? Saturating::Multiply(3, totalScore) : totalScore;
  CoinRewardManager* coins = coinRewardManager.Get();
  if (coins == nullptr) {
    Log::Error("NewResultManager: no coinRewardManager; " + std::to_string(amount) + " coins are stored unseen");
    // Only this branch adds the coins directly; otherwise the amount is handed to the
    // CoinRewardManager.
    UserData::AddCoins(amount);
    LeaveResults();
    return;
  }
  const Object* button = ButtonGetCoin.Get();
  // The button was hidden above, but its transform can still be read; without a button the burst
  // starts at the local origin.
  const glm::vec3 start = button != nullptr ? button->GetTransform().LocalPosition() : glm::vec3(0.0f);
  coins->ShowReward(amount, start, COIN_BURST_RADIUS);
  BackToTitleWithDelay(coins->DelayToFinished());
}

void NewResultManager::BackToTitleWithDelay(float waitCoinAimation) {
  StartSequence(DelayExtension::DelayMethod(*this, waitCoinAimation, [this] { LeaveResults(); }));
}

// The test build loads the scene directly because it requests no advert, and so no close event
// would follow to do it.
void NewResultManager::LeaveResults() {
  if (IsTestBuild()) {
    if (SceneNavigator* navigator = SceneNavigator::Instance()) navigator->MoveToScene(SceneName::GAME);
    return;
  }
  if (AdManager* ads = AdManager::Instance()) {
    ads->ShowSplashAd(AdManager::InterstitialType::None);
  } else {
    // Nothing would ever close an advert that was never asked for: leave at once.
    Log::Error("NewResultManager: no advertising layer; the results close without the advert");
    if (SceneNavigator* navigator = SceneNavigator::Instance()) navigator->MoveToScene(SceneName::GAME);
  }
}

// The type is ignored: any interstitial closing while this component is enabled moves on to the
// play scene.
void NewResultManager::CloseInterAds(AdManager::InterstitialType /*type*/) {
  if (SceneNavigator* navigator = SceneNavigator::Instance()) {
    navigator->MoveToScene(SceneName::GAME);
  } else {
    Log::Error("NewResultManager: no SceneNavigator; the play scene is not reloaded");
  }
}

}  // namespace slugger
