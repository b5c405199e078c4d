/*
 * Keeps the level labels and the progress bar in step with the saved level and metres. UpdateLevel
 * works out TargetScore, UpdateScore divides by it to set TargetFill, and LateUpdate moves the bar
 * there frame by frame. ResetValue calls the first two in that order, at the start and on a retry,
 * so the saved total is measured against its own level's target. LevelUp changes the saved data
 * first, then refreshes the display through the same methods.
 */
#include "game/level_score_manager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "core/cache_data.h"
#include "core/define.h"
#include "core/main_manager.h"
#include "core/saturating.h"
#include "core/tuning_values.h"
#include "core/user_data.h"
#include "game/game_analytics.h"
#include "game/game_manager.h"
#include "native/analytics_key.h"
#include "platform/log/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/text/text_format.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"

namespace slugger {

namespace {

constexpr std::string_view METRES_FORMAT = "{0}M";
constexpr std::string_view LEVEL_FORMAT = "{0}";

void SetText(const Ref<Label>& label, std::string_view format, int value) {
  if (Label* target = label.Get()) target->SetText(FormatText(format, value));
}

void SetShown(Object* object, bool shown) {
  if (object != nullptr) object->SetActive(shown);
}

Object* ObjectOf(const Ref<Label>& label) { return label ? &label->GetObject() : nullptr; }

// A tuning value typed in by hand that is not a number stands for its default.
float Tuning(TuningValues::ValueType type) {
  const float value = TuningValues::Stored(type);
  return std::isnan(value) ? TuningValues::DefaultOf(type) : value;
}

}  // namespace

void LevelScoreManager::Bind(Binder<LevelScoreManager>& b) {
  b.Field("ScoreText", &LevelScoreManager::ScoreText);
  b.Field("ScoreFrame", &LevelScoreManager::ScoreFrame);
  b.Field("ScoreTargetText", &LevelScoreManager::ScoreTargetText);
  b.Field("LevelText", &LevelScoreManager::LevelText);
  b.Field("ProgressSprite", &LevelScoreManager::ProgressSprite);
  b.Field("LeftScoreSufix", &LevelScoreManager::LeftScoreSufix);
  b.Field("LeftScoreText", &LevelScoreManager::LeftScoreText);
}

void LevelScoreManager::Start() {
  // Comes before the manager check, so the saved level and total show even in a scene without a
  // GameManager.
  ResetValue();
  GameManager* game = GameManager::Instance();
  if (game == nullptr) {
    Log::Warning("LevelScoreManager: no GameManager in the scene; the level display follows no game");
    return;
  }
  game->OnRetry().Subscribe(this, &LevelScoreManager::ResetValue);
  game->OnGamePrepareStart().Subscribe(this, &LevelScoreManager::PrepareStart);
  game->OnShowEnding().Subscribe(this, &LevelScoreManager::Ending);
  game->OnGameEnd().Subscribe(this, &LevelScoreManager::GameEnd);
}

void LevelScoreManager::LateUpdate() {
  Sprite* bar = ProgressSprite.Get();
  if (!IsUpdating || bar == nullptr) return;
  const float fill = bar->FillAmount();
  if (fill < TargetFill - FILL_SNAP) {
    // Each frame covers a share of the remaining gap, so the bar slows as it nears: at 0.02 s a
    // frame the share is 3 * 0.02 = 0.06. The cap at 1 keeps a frame longer than a third of a
    // second from passing the target.
    const float step = std::min(1.0f, FILL_SPEED * GetEngine().Clock().DeltaTime());
    bar->SetFillAmount(fill + (TargetFill - fill) * step);
  } else {
    // Settles on the target, or jumps down to it at once.
    bar->SetFillAmount(TargetFill);
  }
}

int LevelScoreManager::TargetScoreOf(int lvl) {
  const int base = Saturating::Truncate(Tuning(TuningValues::ValueType::Lvl_B), 0);
  const int rise = Saturating::Truncate(Tuning(TuningValues::ValueType::Lvl_R), 0);
  const float shift = Tuning(TuningValues::ValueType::Lvl_W);
  const float level = static_cast<float>(lvl);
  // With W 1, R 10 and B 100, level 5 needs (5 - 1) * 5 * 10 + 100 = 300 metres. Float arithmetic
  // keeps a huge level from overflowing an int on the way.
  const float target = (level - shift) * level * static_cast<float>(rise) + static_cast<float>(base);
  // Beyond the int limits (a saved level near them) the target stops at the limit; infinities less
  // infinities leave no number, and such a level is out of reach.
  return Saturating::Round(target, std::numeric_limits<int>::max());
}

void LevelScoreManager::UpdateLevel(int lvl) {
  TargetScore = TargetScoreOf(lvl);
  SetText(LevelText, LEVEL_FORMAT, lvl);
}

// The part of the bar that shows when empty does not count as progress: with FirstFill 0.1 and a
// target of 200, 50 metres give 0.1 + 0.9 * 0.25 = 0.325.
void LevelScoreManager::UpdateScore(int score) {
  SetText(ScoreText, METRES_FORMAT, score);
  // score includes the saved total, so the difference is this game's own metres: 130 less a saved
  // 100 shows 30M. After the end the label is left alone, since LevelUp zeroes both numbers and
  // would turn it to 0M.
  if (!isEndGame) SetText(LeftScoreText, METRES_FORMAT, Saturating::Subtract(score, UserData::ScoreTotal()));
  // A level whose target is not yet computed (or tuned to nothing) counts as reached: a full bar.
  TargetFill = TargetScore > 0
                   ? FirstFill + (1.0f - FirstFill) * static_cast<float>(score) / static_cast<float>(TargetScore)
                   : 1.0f;
  IsUpdating = true;
}

void LevelScoreManager::ResetValue() {
  // A saved level 7 with two level-ups counted returns to 5. Zeroing the count keeps a second
  // reset from subtracting them again.
  if (LevelUpCount > 0) {
    UserData::SetCurrentLevel(Saturating::Subtract(UserData::CurrentLevel(), LevelUpCount));
    LevelUpCount = 0;
  }
  Level = UserData::CurrentLevel();
  UpdateLevel(Level);

  Sprite* bar = ProgressSprite.Get();
  // A bar 390 units wide gets 39 / 390 = 0.1.
  if (bar != nullptr && bar->size.x > 0.0f) {
    FirstFill = EMPTY_BAR_UNITS / bar->size.x;
  } else if (bar != nullptr) {
    Log::Error("LevelScoreManager: the progress bar has no width; it fills from empty");
  }
  TargetFill = FirstFill;
  if (bar != nullptr) bar->SetFillAmount(FirstFill);
  UpdateScore(UserData::ScoreTotal());
  // No animation at start: the bar stands on the saved total at once.
  if (bar != nullptr) bar->SetFillAmount(TargetFill);
}

void LevelScoreManager::LevelUp() {
  ++LevelUpCount;
  Level = Saturating::Add(Level, 1);
  UserData::SetCurrentLevel(Level);
  GameAnalytics::ReportLevel(AnalyticsKey::PLAYER_LV, Level);

  CacheData& cache = CacheData::Entity();
  if (UserData::CharaUnlockedIndex() < Define::MAX_LV_CHARA_IDX) {
    const int chara = UserData::CharaUnlockedIndex() + 1;
    UserData::SetCharaUnlockedIndex(chara);
    cache.IsUnlockedSkin = true;
    GameAnalytics::Report(FormatText(AnalyticsKey::SKIN, chara));
  }

  const MainManager* run = MainManager::Instance();
  const int stadiumLimit =
      (run != nullptr && run->IsVideoMode()) ? Define::MAX_STADIUM_IDX_VIDEO : Define::MAX_STADIUM_IDX;
  // Reaching level 8 passes, 9 does not. Level >= 1 is needed because 0 % 4 is 0 too.
  if (UserData::StadiumUnlockedIndex() < stadiumLimit && Level >= 1 && Level % STADIUM_UNLOCK_EVERY == 0) {
    UserData::SetStadiumUnlockedIndex(UserData::StadiumUnlockedIndex() + 1);
    cache.IsUnlockedStadium = true;
  }

  // A level-up starts the next target from zero: the surplus metres are dropped.
  UserData::SetScoreTotal(0);
  if (MainManager* values = MainManager::Instance()) values->SetScoreTotal(0);

  // Dropped now and not at the next LateUpdate, so a score arriving in between eases up from
  // empty.
  if (Sprite* bar = ProgressSprite.Get()) bar->SetFillAmount(FirstFill);
  UpdateScore(0);
  UpdateLevel(Level);
}

void LevelScoreManager::PrepareStart() {
  SetShown(ScoreFrame.Get(), false);
  SetShown(ObjectOf(ScoreTargetText), false);
  SetShown(ObjectOf(LeftScoreSufix), true);
}

void LevelScoreManager::GameEnd(bool /*value*/) { isEndGame = true; }

void LevelScoreManager::Ending() { SetShown(ObjectOf(LeftScoreSufix), false); }

}  // namespace slugger
