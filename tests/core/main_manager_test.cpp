/*
 * Covers MainManager from its creation, through the values it prepares for each game, to the save
 * when the application pauses or quits. The tests create an Engine first and then call CreateSelf,
 * which attaches the manager to the engine's persistent scene. Settings live in UserData on top of
 * the preference store, so most tests set them there and then ask the manager. The save tests use
 * a real file and reopen it, because only a new store shows what was really written.
 */
#include "core/main_manager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "app/run_wide_managers.h"
#include "core/user_data.h"
#include "native/common_native_plugin.h"
#include "platform/log/log.h"
#include "platform/native/native_bridge.h"
#include "platform/native/native_instance.h"
#include "platform/prefs/prefs.h"
#include "platform/scene/engine.h"
#include "platform/scene/input_settings.h"
#include "services/scene_navigator.h"
#include "support/scratch_dir.h"
#include "support/test_services.h"

namespace slugger {
namespace {

constexpr double FRAME = 1.0 / 60.0;

bool EmptyScene(Engine&) { return true; }

// Native object that reports success for each call, so the analytics binding made during
// CreateSelf can complete.
class AcceptingInstance : public NativeInstance {
 public:
  bool Invoke(std::string_view, const NativeArgs&) override { return true; }
};

class MainManagerTest : public ::testing::Test {
 protected:
  TestServices _services;
  PrefStore& _store = _services.Store();
};

TEST_F(MainManagerTest, CreateSelfSetsUpTheRunAndSurvivesSceneLoads) {
  Engine engine;
  engine.RegisterScene("Game", 0, EmptyScene);
  // A value other than the default, so that the check for 1.0 further down proves that creation
  // resets the time scale.
  engine.Clock().SetTimeScale(0.5f);
  NativeBridge bridge;
  // The bridge has to be in use, and the class defined on it, before CreateSelf, because the
  // binding happens while the managers are being created.
  NativeBridge::Use useBridge(bridge);
  const std::string nativeClass = NativePlugin::FullClassName(CommonNativePlugin::PLUGIN_NAME);
  bridge.DefineClass(nativeClass, [] { return std::make_unique<AcceptingInstance>(); });
  Log::Capture log;
  MainManager* manager = MainManager::CreateSelf(RunWideManagers());
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(MainManager::Instance(), manager);
  EXPECT_TRUE(manager->IsInitialized());
  // The one line: the native binding the analytics manager makes.
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].text, "ネイティブプラグイン名 : " + nativeClass);

  Object& object = manager->GetObject();
  EXPECT_EQ(object.Name(), "MainManager");
  EXPECT_EQ(object.GetScene(), &engine.PersistentScene());
  EXPECT_EQ(engine.Clock().TimeScale(), 1.0f);
  EXPECT_EQ(engine.Clock().TargetFrameRate(), 60);
  EXPECT_FALSE(InputSettings::Of(engine).MultiTouchEnabled());

  ASSERT_EQ(object.Children().size(), 2u);
  Object& navigator = *object.Children()[0];
  EXPECT_EQ(navigator.Name(), "SceneNavigator");
  ASSERT_NE(navigator.GetComponent<SceneNavigator>(), nullptr);
  EXPECT_EQ(SceneNavigator::Instance(), navigator.GetComponent<SceneNavigator>());
  EXPECT_EQ(object.Children()[1]->Name(), "NativeManager");

  // Run-wide values survive a scene load.
  manager->SetActiveBall(3);
  engine.LoadScene("Game");
  // LoadScene only asks for the load; it takes effect here, and the frame after it runs in the new
  // scene.
  engine.ApplyPendingSceneLoad();
  engine.Frame(FRAME);
  EXPECT_EQ(MainManager::Instance(), manager);
  EXPECT_EQ(manager->ActiveBall(), 3);
  EXPECT_NE(engine.Find("MainManager/NativeManager"), nullptr);
}

TEST_F(MainManagerTest, InitBringsTheUnlockIndicesInLineWithTheSavedLevel) {
  struct Case {
    int level;
    int storedStadium;
    int stadium;
    int chara;
  };
  // The character index is the level minus 1, at most 26: level 12 gives 11 and level 40 gives 26.
  // From level 4 the stadium index is level / 4, at most 5, and replaces the stored one even when
  // that is higher: level 4 turns a stored 5 into 1. Below level 4 the stored index stays, so
  // level 3 keeps its 2.
  const Case cases[] = {
      {1, 0, 0, 0},   {3, 2, 2, 2},   {4, 5, 1, 3},   {7, 0, 1, 6},   {8, 0, 2, 7},   {12, 0, 3, 11},
      {16, 0, 4, 15}, {19, 0, 4, 18}, {20, 0, 5, 19}, {26, 0, 5, 25}, {27, 0, 5, 26}, {40, 6, 5, 26},
  };
  for (const Case& c : cases) {
    // Clears what the previous level left behind; the new Engine below makes CreateSelf run its
    // initialisation again.
    _store.DeleteAll();
    UserData::SetCurrentLevel(c.level);
    UserData::SetStadiumUnlockedIndex(c.storedStadium);
    Engine engine;
    MainManager::CreateSelf(RunWideManagers());
    EXPECT_EQ(UserData::StadiumUnlockedIndex(), c.stadium) << "level " << c.level;
    EXPECT_EQ(UserData::CharaUnlockedIndex(), c.chara) << "level " << c.level;
  }
}

TEST_F(MainManagerTest, GetEnemyIdxFollowsTheLevelAndLogsIt) {
  // Levels 1 to 3 meet enemy 1 and levels 4 to 6 enemy 2. From level 7 each enemy lasts two levels
  // and the nine repeat, which fits (level - 3) / 2 % 9 + 1: level 20 gives 8 % 9 + 1 = 9, and
  // level 21 gives 9 % 9 + 1 = 1.
  const std::pair<int, int> cases[] = {{1, 1},  {3, 1},  {4, 2},  {6, 2},  {7, 3},  {8, 3},  {9, 4},
                                       {14, 6}, {15, 7}, {17, 8}, {18, 8}, {19, 9}, {20, 9}, {21, 1},
                                       {22, 1}, {23, 2}, {36, 8}, {37, 9}, {38, 9}, {39, 1}};
  Engine engine;
  MainManager* manager = MainManager::CreateSelf(RunWideManagers());
  for (const auto& [level, enemy] : cases) {
    UserData::SetCurrentLevel(level);
    // A new capture per level, so the line matched below cannot come from an earlier one.
    Log::Capture log;
    EXPECT_EQ(manager->GetEnemyIdx(), enemy) << "level " << level;
    EXPECT_TRUE(log.ContainsExactly("ENEMY IDX: " + std::to_string(enemy))) << "level " << level;
  }
}

TEST_F(MainManagerTest, DrinkGamesComeEveryTimeShowPowerDrikingGames) {
  Engine engine;
  MainManager& run = *MainManager::CreateSelf(RunWideManagers());
  struct Case {
    int every, playCount;
    bool drink;
  };
  // Game number PlayCount + 1: every 5th by default; 0 never (no division by zero); -1 every game.
  const Case cases[] = {{5, 3, false}, {5, 4, true},  {5, 9, true},  {5, 10, false}, {0, 4, false},
                        {0, 0, false}, {-1, 0, true}, {-1, 7, true}, {1, 2, true}};
  // With a drink every 5 games, PlayCount 9 stands before game 10, and 10 % 5 is 0, so it is a
  // drink game; PlayCount 10 stands before game 11 and is not.
  for (const Case& c : cases) {
    run.SetTimeShowPowerDriking(c.every);
    UserData::SetPlayCount(c.playCount);
    EXPECT_EQ(run.IsPowerDrinkGame(), c.drink) << c.every << " " << c.playCount;
  }
}

TEST_F(MainManagerTest, ResetGameValuePreparesANewGame) {
  struct Case {
    int powerLevel;
    float powerScale;
    int initBall;
    float power;
    int balls;
    const char* logged;
  };
  // Power is 0.4 for each level above the first, times the scale: level 3 at 1.5 gives 2 * 0.4 *
  // 1.5 = 1.2. Level 1 would give 0 at any scale, so the drink has its own result there, 0.4 * 0.5
  // = 0.2. A null text means that the power line is not checked for that row.
  const Case cases[] = {
      {1, 1.0f, 5, 0.0f, 5, "Power UP: 0"},   {2, 1.0f, 5, 0.4f, 5, "Power UP: 0.4"},
      {1, 1.5f, 5, 0.2f, 5, "Power UP: 0.2"},  // the drink at level 1: half a level's power
      {3, 1.5f, 5, 1.2f, 5, "Power UP: 1.2"}, {10, 1.0f, 10, 3.6f, 10, nullptr},
      {1, 1.0f, 3, 0.0f, 5, nullptr},  // a developer count below 5 still gives 5 balls
  };
  Engine engine;
  MainManager* manager = MainManager::CreateSelf(RunWideManagers());
  UserData::SetScoreTotal(321);
  for (const Case& c : cases) {
    UserData::SetPowerLevel(c.powerLevel);
    manager->SetPowerScale(c.powerScale);
    manager->SetInitBall(c.initBall);
    // Energy and score are put out of step first, so that the 0 and the 321 read below can only
    // come from ResetGameValue, which takes the total from UserData.
    manager->SetEnergyInGame(4.0f);
    manager->SetScoreTotal(0);
    Log::Capture log;
    manager->ResetGameValue();
    EXPECT_FLOAT_EQ(manager->Power(), c.power) << "level " << c.powerLevel << " x " << c.powerScale;
    EXPECT_EQ(manager->ActiveBall(), c.balls);
    EXPECT_EQ(manager->EnergyInGame(), 0.0f);
    EXPECT_EQ(manager->ScoreTotal(), 321);
    EXPECT_TRUE(log.ContainsExactly("### ResetGameValue"));
    if (c.logged) {
      EXPECT_TRUE(log.ContainsExactly(c.logged)) << c.logged;
    }
  }
}

// The play counter reaches the device only when the application is paused or quits.
TEST(MainManagerSaveTest, PlayCountIsLostWithoutASaveAndKeptAfterPauseOrQuit) {
  testing_support::ScratchDir dir;
  const auto path = dir / "prefs.sqlite3";
  // One run of the process: a store opened from the file, the game, and what it does before it ends.
  auto run = [&](const std::function<void(Engine&)>& body) {
    // The engine is declared last and so destroyed first, while the store is still open and in
    // use. Neither destructor may save the play counter, or the run that stands for a killed
    // process would keep its count.
    PrefStore store(path);
    Prefs::Use use(store);
    Engine engine;
    MainManager::CreateSelf(RunWideManagers());
    body(engine);
  };
  auto playCount = [&] {
    int count = -1;
    run([&](Engine&) { count = UserData::PlayCount(); });
    return count;
  };

  // Only the cached counter becomes 1. The next run has to read the file again and not this cache,
  // otherwise the check below would see 1.
  run([](Engine&) { UserData::SetPlayCount(UserData::PlayCount() + 1); });  // then killed
  EXPECT_EQ(playCount(), 0);

  run([](Engine& engine) {
    UserData::SetPlayCount(UserData::PlayCount() + 1);
    engine.SetApplicationPaused(true);
  });
  EXPECT_EQ(playCount(), 1);

  // Starts from the saved 1. The pause saves 2, the next increment makes 3 in the cache only, and
  // resuming leaves the file at 2.
  run([](Engine& engine) {
    UserData::SetPlayCount(UserData::PlayCount() + 1);
    engine.SetApplicationPaused(true);
    UserData::SetPlayCount(UserData::PlayCount() + 1);
    engine.SetApplicationPaused(false);  // resuming saves nothing
  });
  EXPECT_EQ(playCount(), 2);

  // Quitting saves without a pause before it: 2 + 5 = 7.
  run([](Engine& engine) {
    UserData::SetPlayCount(UserData::PlayCount() + 5);
    engine.Quit();
  });
  EXPECT_EQ(playCount(), 7);
}

// A scene component that stamps the store in its own pause and quit handlers, as the offline earnings
// do with their moment; it comes after MainManager in the order the engine notifies components.
class StampsOnPauseAndQuit : public Component {
 public:
  void OnApplicationPause(bool paused) override {
    // Writes how many pauses there have been, so the stored number tells which pause was the last
    // to reach the file.
    if (paused) Prefs::Store().SetInt("stamp", ++_stamps);
  }
  // Far above the pause counts used here, so a stamp from quitting cannot be mistaken for one from
  // a pause.
  void OnApplicationQuit() override { Prefs::Store().SetInt("stamp", 100); }

 private:
  int _stamps = 0;
};

// The save has to come after all components have handled the pause or quit. If MainManager saved
// inside its own handler, this later component's stamp would miss the file.
TEST(MainManagerSaveTest, WhatEveryPauseAndQuitHandlerWritesIsInTheSave) {
  testing_support::ScratchDir dir;
  const auto path = dir / "prefs.sqlite3";
  struct Case {
    const char* what;
    std::function<void(Engine&)> lifecycle;
    int stamp;  // on the device afterwards; -1: none
  };
  const Case cases[] = {
      {"pause", [](Engine& e) { e.SetApplicationPaused(true); }, 1},
      {"pause, resume, pause",
       [](Engine& e) {
         e.SetApplicationPaused(true);
         e.SetApplicationPaused(false);
         e.SetApplicationPaused(true);
       },
       2},
      {"pause, resume, quit",
       [](Engine& e) {
         e.SetApplicationPaused(true);
         e.SetApplicationPaused(false);
         e.Quit();
       },
       100},
      {"quit without a pause", [](Engine& e) { e.Quit(); }, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Without this, a stamp saved by the previous case could satisfy the next one.
    std::filesystem::remove(path);
    {
      PrefStore store(path);
      Prefs::Use use(store);
      Engine engine;
      MainManager::CreateSelf(RunWideManagers());
      engine.CreateObject("Stamper").AddComponent<StampsOnPauseAndQuit>();
      engine.Frame(FRAME);
      c.lifecycle(engine);
    }
    // The block above has closed the engine and its store, so this reads only what is in the file;
    // -1 means that no stamp was saved.
    EXPECT_EQ(PrefStore(path).GetInt("stamp", -1), c.stamp);
  }
}

}  // namespace
}  // namespace slugger
