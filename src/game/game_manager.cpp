#include "game/game_manager.h"

#include <cstdint>
#include <string>

#include <glm/vec3.hpp>

#include "core/cache_data.h"
#include "core/define.h"
#include "core/delay_extension.h"
#include "core/main_manager.h"
#include "core/saturating.h"
#include "core/tuning_values.h"
#include "core/user_data.h"
#include "game/ball_energy_manager.h"
#include "game/ball_judgement.h"
#include "game/distance_flag.h"
#include "game/game_analytics.h"
#include "game/level_score_manager.h"
#include "game/level_up_chain.h"
#include "game/result_notice.h"
#include "game/versus_intro.h"
#include "native/analytics_key.h"
#include "platform/assets/asset_loader.h"
#include "platform/log/log.h"
#include "platform/physics/physics.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/scene_loader.h"
#include "platform/scene/transform.h"
#include "platform/text/text_format.h"
#include "services/custom_vibration.h"

namespace slugger {

namespace {

// The upgrade level from which the free-upgrade offer starts to rotate, and the number of buttons it
// rotates over (power 0, energy 1, offline 2; -1 is none).
constexpr int FREE_UP_FROM_LEVEL = 3;
constexpr int FREE_UP_BUTTON_COUNT = 3;
// A flag's standing height per unit of scale, and the height a flag in the middle of the field keeps to.
constexpr float FLAG_HEIGHT_PER_SCALE = 1.36f * 0.5f;
constexpr float FLAG_MID_FIELD_MIN_Z = 50.0f;
constexpr float FLAG_MID_FIELD_MAX_Z = 105.0f;
constexpr float FLAG_MID_FIELD_MAX_HEIGHT = 1.3f;
// Seconds from a judged ball to the next pitch (longer after a home run, whose flight the camera follows
// further) or to the end.
constexpr float NEXT_BALL_DELAY = 2.0f;
constexpr float NEXT_BALL_DELAY_HOME_RUN = 2.2f;
constexpr float END_DELAY = 2.0f;

// The run-wide values; every play of the game has them, so their absence is a set-up fault worth a line.
MainManager* RunValues(std::string_view operation) {
  MainManager* run = MainManager::Instance();
  if (run == nullptr) {
    Log::Warning("GameManager." + std::string(operation) + ": no MainManager, the run-wide values are missing");
  }
  return run;
}

// The balls of one game: the developer ball count where it is above the usual one.
int BallsOfGame(const MainManager& run) {
  return run.InitBall() > Define::ACTIVE_BALL ? run.InitBall() : Define::ACTIVE_BALL;
}

// The ball number of the flag, counted from 1 within the game.
int BallNumber(const MainManager& run) { return BallsOfGame(run) - run.ActiveBall(); }

}  // namespace

void GameManager::Bind(Binder<GameManager>& b) {
  b.Field("ResultUI", &GameManager::ResultUI);
  b.Field("flag", &GameManager::flag);
  b.Field("ballEnergyManager", &GameManager::ballEnergyManager);
  b.Field("levelScoreManager", &GameManager::levelScoreManager);
  b.Field("notifyFrame", &GameManager::notifyFrame);
  b.Field("startFrame", &GameManager::startFrame);
  b.Field("levelUpManager", &GameManager::levelUpManager);
  b.Field("bamboo", &GameManager::bamboo);
  b.Method("GameStart", &GameManager::GameStart);
  b.Method("PrepareStart", &GameManager::PrepareStart);
  b.Method("ShowEnding", &GameManager::ShowEnding);
  b.Method("Retry", &GameManager::Retry);
}

void GameManager::Init() {
  // Only a developer's run heeds the switch: the preference sits in the player's own save.
  IsIOSBuildTest = MainManager::DeveloperSwitchOn(IOS_BUILD_TEST_KEY);
  CacheData::Entity().Refresh();
}

void GameManager::Start() {
  // Missing scene references are reported once here, so the per-frame paths can skip them quietly.
  if (!ballEnergyManager) Log::Warning("GameManager: no ballEnergyManager; balls left and energy are not shown");
  if (!levelScoreManager) Log::Warning("GameManager: no levelScoreManager; the level and its target are not shown");
  if (!notifyFrame) Log::Warning("GameManager: no notifyFrame; the result of each ball is not shown");
  if (flag.empty()) Log::Warning("GameManager: no flag template; no distance flags are placed");

  glm::vec3 gravity = Physics::Gravity();
  gravity.y = TuningValues::Stored(TuningValues::ValueType::Gravity);
  Physics::SetGravity(gravity);

  int stadium = UserData::StadiumIndex();
  if (stadium < 0 || stadium > Define::MAX_STADIUM_IDX_VIDEO) {
    // A damaged or hand-edited store must not leave the field without walls.
    Log::Error("GameManager: the stored StadiumIndex " + std::to_string(stadium) +
               " is outside the stadium table; stadium 0 is used");
    stadium = 0;
  }
  LoadStadium(stadium);
  // A game leaves at most one flag and one listed distance per ball; copying the template where a ball
  // lands would make that the dearest frame of the flight.
  if (const MainManager* run = MainManager::Instance()) {
    const int balls = BallsOfGame(*run);
    MakeFlags(balls);
    ScoreList.reserve(static_cast<size_t>(balls));
  }

  // The level display starts on the saved total in its own first-active step; writing the run's total
  // to it here would win or lose by which of the two comes first in the scene.
  if (MainManager* run = RunValues("Start")) UpdateActiveBall(run->ActiveBall());
}

void GameManager::LoadStadium(int idx) {
  // Once the game is ending, the field stays as it is.
  if (State == GameState::Ending) return;
  Object& self = GetObject();
  // The children are copied out first so that destroying them cannot disturb the walk over the
  // list. This must also happen before the new stadium is placed, since that becomes a child of
  // the same object. Anything else parented here goes too.
  std::vector<Object*> previous;
  previous.reserve(self.Children().size());
  for (const auto& child : self.Children()) previous.push_back(child.get());
  for (Object* child : previous) GetEngine().Destroy(*child);

  const std::string path = FormatText(STADIUM_TEMPLATE, idx);
  if (AssetLoader::PlaceTemplate(GetEngine(), path, &self, "GameManager") == nullptr) {
    Log::Error("GameManager: stadium " + std::to_string(idx) + " (\"" + path +
               "\") could not be placed; the field has no walls");
  }
  if (bamboo) bamboo->SetActive(idx != STADIUM_WITHOUT_BAMBOO);
}

void GameManager::GameStart() {
  if (State != GameState::Waiting) return;
  State = GameState::Playing;
  GameAnalytics::Report(AnalyticsKey::GAME_PLAY_COUNT);

  MainManager* run = RunValues("GameStart");
  if (run != nullptr) {
    run->ResetGameValue();
    UpdateValue(run->ScoreTotal(), run->ActiveBall());
  }

  if (VersusIntro* intro = startFrame.Get()) {
    intro->ShowStartFrame();
  } else {
    Log::Info("GameManager: no versus intro (startFrame) to show");
  }

  const float delay = (run != nullptr && run->IsVideoMode()) ? GAME_START_DELAY_VIDEO : GAME_START_DELAY;
  StartSequence(DelayExtension::DelayMethod(*this, delay, [this] {
    if (BallEnergyManager* display = ballEnergyManager.Get()) {
      display->GetObject().SetActive(true);
      if (const MainManager* values = MainManager::Instance()) display->UpdateEnergy(values->EnergyInGame());
    }
    _onGameStart.Raise(false);
  }));

  RotateFreeUpMainButton();
  Log::Info("### PLAY COUNT: " + std::to_string(UserData::PlayCount() + 1));
}

// Runs once per started game. It does nothing until at least one of the three upgrade levels
// reaches 3; after that the stored index goes -1, 0, 1, 2 and back to -1, so one game in four
// offers nothing.
void GameManager::RotateFreeUpMainButton() {
  if (UserData::PowerLevel() < FREE_UP_FROM_LEVEL && UserData::EnergyLevel() < FREE_UP_FROM_LEVEL &&
      UserData::OfflineLevel() < FREE_UP_FROM_LEVEL) {
    return;
  }
  int index = UserData::FreeUpMainButtonIndex() + 1;
  if (index >= FREE_UP_BUTTON_COUNT) index = -1;
  UserData::SetFreeUpMainButtonIndex(index);
}

void GameManager::PrepareStart() { _onGamePrepareStart.Raise(); }

void GameManager::UpdateValue(int newScore, int activeball) {
  if (LevelScoreManager* level = levelScoreManager.Get()) level->UpdateScore(newScore);
  UpdateActiveBall(activeball);
}

// Touches only the score display, for updates while the ball count stays the same.
void GameManager::UpdateScoreRealTime(int newScore) {
  if (LevelScoreManager* level = levelScoreManager.Get()) level->UpdateScore(newScore);
}

void GameManager::UpdateActiveBall(int activeball) {
  if (BallEnergyManager* display = ballEnergyManager.Get()) display->UpdateActiveBall(activeball);
}

void GameManager::UpdateResultType(ResultType type, float energyValue) {
  if (ResultNotice* notice = notifyFrame.Get())
    notice->ShowNotifyFrameType(type, score, BallEnergyManager::ShowsChange(energyValue));
  _resultType = type;
  if (type == ResultType::HomeRun) _onHomeRun.Raise();
  StartSequence(DelayExtension::DelayMethod(*this, ENERGY_UPDATE_DELAY, [this, energyValue] {
    BallEnergyManager* display = ballEnergyManager.Get();
    const MainManager* run = MainManager::Instance();
    if (display == nullptr || run == nullptr) return;
    display->UpdateEnergy(run->EnergyInGame());
    display->ShowPowNotify(energyValue);
  }));
}

void GameManager::MakeFlags(int count) {
  if (flag.empty()) return;
  _flags.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    Object* made = AssetLoader::PlaceTemplate(GetEngine(), flag, GetObject().Parent(), "GameManager");
    if (made == nullptr) return;
    made->SetActive(false);
    _flags.emplace_back(made);
  }
}

Object* GameManager::TakeFlag() {
  while (_flagsShown < _flags.size()) {
    Object* hidden = _flags[_flagsShown++].Get();
    if (hidden == nullptr) continue;
    hidden->SetActive(true);
    return hidden;
  }
  return AssetLoader::PlaceTemplate(GetEngine(), flag, GetObject().Parent(), "GameManager");
}

void GameManager::CreateFlagAt(const glm::vec3& pos, int ballScore, bool isFlash) {
  if (ballScore <= 0 || flag.empty()) return;
  Object* placed = TakeFlag();
  if (placed == nullptr) return;

  if (DistanceFlag* point = placed->GetComponent<DistanceFlag>()) {
    if (const MainManager* run = RunValues("CreateFlagAt")) point->SetFlagNum(BallNumber(*run), isFlash);
  } else {
    Log::Error("GameManager: the flag template \"" + flag + "\" carries no FlagPoint");
  }

  // Flags further away stand larger so that they read from the batter's view.
  const float scale = 1.0f + pos.z * 1.5f / 100.0f;
  float height = scale * FLAG_HEIGHT_PER_SCALE;
  if (pos.z > FLAG_MID_FIELD_MIN_Z && pos.z < FLAG_MID_FIELD_MAX_Z && height > FLAG_MID_FIELD_MAX_HEIGHT) {
    height = FLAG_MID_FIELD_MAX_HEIGHT;
  }
  Transform& transform = placed->GetTransform();
  transform.SetLocalScale(glm::vec3(scale));
  transform.SetPosition(glm::vec3(pos.x, height, pos.z));
}

void GameManager::JudgeBall(const BallJudgement& judgement, const glm::vec3& landing) {
  // The ball has already reported missing run-wide values; without them only the game's own list moves.
  MainManager* run = MainManager::Instance();
  const bool empties = judgement.EmptiesEnergy();
  UpdateResultType(judgement.result, empties ? (run ? -run->EnergyInGame() : 0.0f) : judgement.energy);
  if (!judgement.keepsDistance) score = 0;
  if (run) {
    run->SetEnergyInGame((empties ? 0.0f : run->EnergyInGame()) + judgement.energy);
    if (judgement.Scores()) run->SetScoreTotal(run->ScoreTotal() + score);
  }
  if (judgement.Scores()) CreateFlagAt(landing, score, judgement.flash);
  if (run) UpdateValue(run->ScoreTotal(), run->ActiveBall());

  ScoreList.push_back(score);
  if (score >= 1) ++CountHit;
  score = 0;
  if (run == nullptr) return;
  if (run->ActiveBall() <= 0) {
    End(true, END_DELAY);
  } else {
    ResetViewGame(judgement.result == ResultType::HomeRun ? NEXT_BALL_DELAY_HOME_RUN : NEXT_BALL_DELAY);
  }
}

void GameManager::End(bool isClear, float delayTime) {
  if (State == GameState::Ending) return;
  State = GameState::Ending;

  MainManager* run = RunValues("End");
  if (run != nullptr) run->SetPowerScale(1.0f);
  CacheData& cache = CacheData::Entity();
  cache.IsClear = isClear;
  if (run != nullptr) UserData::SetScoreTotal(run->ScoreTotal());

  int64_t sum = 0;
  for (int distance : ScoreList) sum += distance;
  if (sum > UserData::HighScore()) {
    UserData::SetHighScore(Saturating::Narrow(sum));
    cache.IsNewRecored = true;
  }

  CustomVibration::Do(CustomVibration::EVibrationType::Success, false);
  const float delay = delayTime + (_resultType == ResultType::HomeRun ? HOME_RUN_END_EXTRA_DELAY : 0.0f);
  StartSequence(DelayExtension::DelayMethod(*this, delay, [this] { DecideLevelUp(); }));
  _onGameEnd.Raise(isClear);
}

void GameManager::DecideLevelUp() {
  LevelScoreManager* level = levelScoreManager.Get();
  if (level != nullptr && UserData::ScoreTotal() >= level->TargetScore) {
    // One level at most per game: LevelUp empties the gathered total.
    level->LevelUp();
    if (LevelUpChain* popUps = ActivateLevelUpManager()) {
      popUps->Show(UserData::CurrentLevel());
    } else {
      ShowEnding();
    }
    return;
  }
  if (level == nullptr) Log::Warning("GameManager: no levelScoreManager; no level-up is decided");
  if (UserData::IsUnlockedAllSpecial() == 1) {
    ShowEnding();
    return;
  }
  if (LevelUpChain* popUps = ActivateLevelUpManager()) {
    popUps->ShowSpecial();
  } else {
    ShowEnding();
  }
}

LevelUpChain* GameManager::ActivateLevelUpManager() {
  LevelUpChain* popUps = levelUpManager.Get();
  if (popUps == nullptr) {
    Log::Info("GameManager: no level-up pop-up manager (levelUpManager); the results open instead");
    return nullptr;
  }
  popUps->GetObject().SetActive(true);
  return popUps;
}

void GameManager::ShowEnding() {
  if (ResultUI) {
    ResultUI->SetActive(true);
  } else {
    Log::Info("GameManager: no results screen (ResultUI) to open");
  }
  _onShowEnding.Raise();
}

void GameManager::ResetViewGame(float delay) {
  StartSequence(DelayExtension::DelayMethod(*this, delay, [this] { _onResetViewGame.Raise(); }));
}

void GameManager::Retry() {
  score = 0;
  ScoreList = {};
  Swings.Clear();
  MainManager* run = RunValues("Retry");
  if (run != nullptr) {
    run->ResetGameValue();
    if (BallEnergyManager* display = ballEnergyManager.Get()) display->UpdateEnergy(run->EnergyInGame());
    UpdateValue(run->ScoreTotal(), run->ActiveBall());
    UpdateScoreRealTime(run->ScoreTotal());
  }
  ResetViewGame(0.0f);
  _onRetry.Raise();
}

std::string_view GameManager::GameStateName(GameState state) {
  switch (state) {
    case GameState::Waiting: return "Waiting";
    case GameState::Playing: return "Playing";
    case GameState::Ending: return "Ending";
  }
  // Reached only by a number cast to the enum that matches no member. With no default label,
  // compilers can warn when a new member is left out of the switch.
  return "Unknown";
}

std::string_view GameManager::ResultTypeName(ResultType type) {
  switch (type) {
    case ResultType::Foul: return "Foul";
    case ResultType::Strike: return "Strike";
    case ResultType::HomeRun: return "HomeRun";
    case ResultType::Normal: return "Normal";
  }
  return "Unknown";
}

}  // namespace slugger
