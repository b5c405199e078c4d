/*
 * Sets up the run-long manager object and works out the values a game starts with from the saved
 * player data. CreateSelf attaches the component, and Init then applies the global settings,
 * corrects the unlock indices, builds the children and subscribes to pause and quit.
 * ResetGameValue reads the saved score and power level into members, while the drink and pitcher
 * choices are computed from the saved data on each call.
 */
#include "core/main_manager.h"

#include <string>
#include <utility>

#include "core/prefs_utility.h"
#include "core/user_data.h"
#include "platform/log/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/input_settings.h"
#include "platform/scene/object.h"
#include "platform/text/number_text.h"

namespace slugger {

MainManager* MainManager::CreateSelf(std::vector<RunWideObject> runWide) {
  Object& object = Engine::Current().CreateObject(std::string(OBJECT_NAME));
  object.AddComponent<MainManager>(std::move(runWide));
  return Instance();
}

void MainManager::Init() {
  GetEngine().DontDestroyOnLoad(GetObject());
  FrameClock& clock = GetEngine().Clock();
  clock.SetTimeScale(1.0f);
  clock.SetTargetFrameRate(TARGET_FRAME_RATE);
  InputSettings::Of(GetEngine()).SetMultiTouchEnabled(false);
  // Comes before CreateChildren so that components added there already read the corrected indices.
  AlignUnlockIndicesWithLevel();
  CreateChildren();
  Engine& engine = GetEngine();
  engine.ApplicationPauseDelivered().Subscribe(this, &MainManager::SaveAfterPause);
  engine.ApplicationQuitDelivered().Subscribe(*this, [] { UserData::Save(); });
}

void MainManager::AlignUnlockIndicesWithLevel() {
  // From level 4 the stadium index is level / 4, held at MAX_STADIUM_IDX from level 20: level 13
  // gives 3.
  const int level = UserData::CurrentLevel();
  // Below level 4 the stored stadium index stays as it is (a stadium may have been unlocked otherwise).
  if (level >= 20) {
    UserData::SetStadiumUnlockedIndex(Define::MAX_STADIUM_IDX);
  } else if (level >= 16) {
    UserData::SetStadiumUnlockedIndex(4);
  } else if (level >= 12) {
    UserData::SetStadiumUnlockedIndex(3);
  } else if (level >= 8) {
    UserData::SetStadiumUnlockedIndex(2);
  } else if (level >= 4) {
    UserData::SetStadiumUnlockedIndex(1);
  }
  // Level 10 gives index 9. Level 27 would give 26 by itself, so the cap takes over without a
  // jump.
  UserData::SetCharaUnlockedIndex(level > Define::MAX_LV_CHARA_IDX ? Define::MAX_LV_CHARA_IDX : level - 1);
}

void MainManager::CreateChildren() {
  Engine& engine = GetEngine();
  for (RunWideObject& child : _runWide) {
    Object& object = engine.CreateObject(std::move(child.name), &GetObject());
    // An empty function would throw when called, so an entry without one just yields a bare named
    // object.
    if (child.addComponents) child.addComponents(object);
  }
  // The names have been moved out by now, and clearing also frees whatever the functions captured.
  _runWide.clear();
}

void MainManager::ResetGameValue() {
  _scoreTotal = UserData::ScoreTotal();
  // An _initBall of 3 still gives 5 balls; 8 gives 8.
  _activeBall = _initBall > Define::ACTIVE_BALL ? _initBall : Define::ACTIVE_BALL;
  _energyInGame = 0.0f;
  // Level 1 gives exactly 0, which the comparison below relies on. Level 3 gives 0.8, and a scale
  // of 2 makes that 1.6.
  _power = Define::POWER_PER_LEVEL * static_cast<float>(UserData::PowerLevel()) - Define::POWER_PER_LEVEL;
  if (_powerScale > 1.0f) {
    // At power level 1 there is nothing to multiply: the drink gives half a level's power instead.
    _power = _power != 0.0f ? _powerScale * _power : Define::POWER_PER_LEVEL * 0.5f;
  }
  Log::Info("### ResetGameValue");
  Log::Info("Power UP: " + ShortestText(_power));
}

bool MainManager::DeveloperAidsOn() {
  const MainManager* run = Instance();
  return run != nullptr && run->IsDeveloper();
}

bool MainManager::DeveloperSwitchOn(std::string_view key) {
  return DeveloperAidsOn() && PrefsUtility::LoadInt(key, 0) == 1;
}

bool MainManager::IsPowerDrinkGame() const {
  // 0 would divide by zero: it means no drink games. Every number is a multiple of -1.
  if (_timeShowPowerDriking == 0) return false;
  // With a setting of 5, a play count of 4 means game 5 is coming, and 5 % 5 is 0, so it is a
  // drink game.
  return (UserData::PlayCount() + 1) % _timeShowPowerDriking == 0;
}

int MainManager::GetEnemyIdx() const {
  const int level = UserData::CurrentLevel();
  int enemy = 0;
  if (level < 4) {
    enemy = 1;
  } else if (level < 7) {
    enemy = 2;
  } else {
    // From level 7 every pitcher takes two levels, in a cycle of 2 x TOTAL_ENEMY levels.
    const int period = 2 * Define::TOTAL_ENEMY;
    // Levels 7 and 8 give k 6 and 7, so pitcher 3. Level 18 has remainder 0, taken as 18, so k is
    // 17 and the pitcher 8. Levels 19 and 20 give pitcher 9, and 21 starts again at pitcher 1.
    int remainder = level % period;
    if (remainder == 0) remainder = period;
    const int k = remainder - 1;
    enemy = k == 0 || k == 1 ? Define::TOTAL_ENEMY : k / 2;
  }
  Log::Info("ENEMY IDX: " + std::to_string(enemy));
  return enemy;
}

void MainManager::SaveAfterPause(bool paused) {
  if (paused) UserData::Save();
}

}  // namespace slugger
