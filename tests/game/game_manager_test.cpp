// The game manager over one game: the moments and delays of a game, the guards against a second start or
// end, the record rule, the free-upgrade rotation, flags, stadiums and the retry.
#include "game/game_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "core/cache_data.h"
#include "core/define.h"
#include "core/prefs_utility.h"
#include "field/flag_point.h"
#include "game/ball_judgement.h"
#include "game/game_fixture.h"
#include "platform/log/log.h"
#include "platform/physics/physics.h"
#include "platform/scene/transform.h"
#include "platform/ui/label.h"
#include "screens/level_up_manager.h"

namespace slugger {
namespace {

using testing_support::GameFixture;

// The fixture steps 1/60 s per frame, so a delay in seconds times this value is the number of
// frames to run or expect.
constexpr int FRAMES_PER_SECOND = 60;

class GameManagerTest : public GameFixture {
 protected:
  // Subscribes to every event, writing "Name" (with its argument) into `events` as it is raised.
  void RecordEvents() {
    game->OnGamePrepareStart().Subscribe(*game, [this] { events.push_back("OnGamePrepareStart"); });
    game->OnGameStart().Subscribe(*game,
        [this](bool power) { events.push_back(std::string("OnGameStart ") + (power ? "true" : "false")); });
    game->OnHomeRun().Subscribe(*game, [this] { events.push_back("OnHomeRun"); });
    game->OnResetViewGame().Subscribe(*game, [this] { events.push_back("OnResetViewGame"); });
    game->OnGameEnd().Subscribe(*game,
        [this](bool clear) { events.push_back(std::string("OnGameEnd ") + (clear ? "true" : "false")); });
    game->OnShowEnding().Subscribe(*game, [this] { events.push_back("OnShowEnding"); });
    game->OnRetry().Subscribe(*game, [this] { events.push_back("OnRetry"); });
  }

  // Frames run until `name` is in the events (or `limit` frames passed: then limit + 1).
  int FramesUntil(const std::string& name, int limit) {
    // Frames count from the call, and at least one is run. The whole journal is searched, so a
    // name recorded before the call gives 1; clear `events` first when an earlier round may have
    // left that name. The limit + 1 result can't equal an expected count within the limit, so a
    // missing event fails the comparison.
    for (int frame = 1; frame <= limit; ++frame) {
      RunFrames(1);
      for (const std::string& event : events) {
        if (event == name) return frame;
      }
    }
    return limit + 1;
  }

  // Flags placed so far (the manager's parent is the scene root); the hidden ones wait for later balls.
  std::vector<FlagPoint*> Flags() {
    std::vector<FlagPoint*> flags;
    for (const auto& root : _engine.ActiveScene().Roots()) {
      FlagPoint* flag = root->GetComponent<FlagPoint>();
      if (flag && !flag->IsMarked() && root->ActiveSelf()) flags.push_back(flag);
    }
    return flags;
  }

  std::vector<std::string> events;
};

// Whichever comes first in the scene, the level display starts on the saved total and the balls panel on
// the run's balls: the game manager's first-active step does not write over the display's own.
TEST_F(GameManagerTest, TheFirstDisplayDoesNotHangOnSceneOrder) {
  for (const bool levelFirst : {false, true}) {
    SCOPED_TRACE(levelFirst ? "level display first" : "game manager first");
    UserData::SetCurrentLevel(1);
    UserData::SetScoreTotal(40);
    Run().SetScoreTotal(120);
    Run().SetActiveBall(3);
    BuildScene(levelFirst);
    EXPECT_EQ(level->ScoreText->Text(), "40M");
    EXPECT_EQ(level->LeftScoreText->Text(), "0M");
    EXPECT_FLOAT_EQ(level->TargetFill, level->FirstFill + (1.0f - level->FirstFill) * 40.0f / 350.0f);
    EXPECT_EQ(panel->BallList[0]->spriteName, panel->BallList[2]->spriteName);
    EXPECT_NE(panel->BallList[2]->spriteName, panel->BallList[3]->spriteName);
    DestroyScene();
  }
}

TEST_F(GameManagerTest, FirstActiveSetsGravityLoadsTheSavedStadiumAndShowsTheRunWideTotal) {
  PrefsUtility::SaveFloat("Gravity", -12.5f);
  UserData::SetStadiumIndex(5);
  Run().SetScoreTotal(120);
  Physics::SetGravity({0.5f, -9.0f, 0.25f});
  BuildScene();
  EXPECT_EQ(Physics::Gravity(), glm::vec3(0.5f, -12.5f, 0.25f)) << "only the vertical part is tuned";
  ASSERT_EQ(game->GetObject().Children().size(), 1u);
  EXPECT_EQ(game->GetObject().Children()[0]->Name(), "Stadium5");
  EXPECT_FALSE(bamboo->ActiveSelf());
  EXPECT_EQ(game->State, GameManager::GameState::Waiting);
  // The level display's own first-active step runs after, with the saved total.
  EXPECT_EQ(level->ScoreText->Text(), "0M");
  EXPECT_EQ(level->LeftScoreText->Text(), "0M");
}

TEST_F(GameManagerTest, AStoredStadiumOutsideTheTableIsLoggedAndStadiumZeroIsUsed) {
  // The table holds indices 0 to 6, so -1 and 7 are the nearest values outside it on either side.
  for (int stored : {-1, 7, 99}) {
    SCOPED_TRACE(stored);
    UserData::SetStadiumIndex(stored);
    // The capture must start before BuildScene, since the message is logged during the frame run
    // there. A new capture each round keeps one case's message from satisfying the next.
    Log::Capture log;
    BuildScene();
    EXPECT_TRUE(log.Contains("StadiumIndex " + std::to_string(stored) + " is outside the stadium table"));
    ASSERT_EQ(game->GetObject().Children().size(), 1u);
    EXPECT_EQ(game->GetObject().Children()[0]->Name(), "Stadium0");
    DestroyScene();
  }
}

TEST_F(GameManagerTest, LoadStadiumReplacesTheStadiumHidesBambooForFiveAndIsIgnoredAfterEnd) {
  BuildScene();
  game->LoadStadium(5);
  RunFrames(1);
  ASSERT_EQ(game->GetObject().Children().size(), 1u);
  EXPECT_EQ(game->GetObject().Children()[0]->Name(), "Stadium5");
  EXPECT_FALSE(bamboo->ActiveSelf());

  {
    // A stadium whose template is missing leaves no stadium, says so, and the game goes on.
    Log::Capture log;
    // Index 3 is inside the table, so there is no fall back to stadium 0 as there is for a bad
    // index. The fixture content has templates for 0 and 5 only, so the old stadium goes and
    // nothing takes its place. The bamboo hidden for stadium 5 comes back all the same.
    game->LoadStadium(3);
    RunFrames(1);
    EXPECT_TRUE(game->GetObject().Children().empty());
    EXPECT_TRUE(log.Contains("stadium 3 (\"Prefabs/stadium_3\") could not be placed"));
    EXPECT_TRUE(bamboo->ActiveSelf());
  }

  // Stadium 0 is asked for before End and must still be there afterwards. The request for 5 comes
  // after End, and had it been obeyed, both the child's name and the bamboo would show it.
  game->LoadStadium(0);
  game->End(true, 2.0f);
  game->LoadStadium(5);
  RunFrames(1);
  ASSERT_EQ(game->GetObject().Children().size(), 1u);
  EXPECT_EQ(game->GetObject().Children()[0]->Name(), "Stadium0");
  EXPECT_TRUE(bamboo->ActiveSelf());
}

TEST_F(GameManagerTest, OneGameRaisesItsMomentsInOrderWithTheirDelays) {
  BuildScene();
  RecordEvents();
  Log::Capture log;
  Play();
  EXPECT_EQ(game->State, GameManager::GameState::Playing);
  EXPECT_EQ(events, std::vector<std::string>{"OnGamePrepareStart"});
  EXPECT_TRUE(log.ContainsExactly("ReportAnalytic GamePlayCount"));
  EXPECT_TRUE(log.ContainsExactly("### PLAY COUNT: 1"));

  // 2.0 s later the energy panel shows and the pitcher and batter are told to begin.
  EXPECT_EQ(FramesUntil("OnGameStart false", 200), 2 * FRAMES_PER_SECOND);
  EXPECT_TRUE(panel->GetObject().ActiveSelf());
  EXPECT_EQ(panel->EnergyText->Text(), "0");

  // A second start while playing changes nothing.
  log.Take();
  game->GameStart();
  EXPECT_FALSE(log.Contains("GamePlayCount"));
  // Three seconds is longer than the 2 s start delay, so a second start that had set its own timer
  // would have raised OnGameStart again by now.
  RunFrames(3 * FRAMES_PER_SECOND);
  EXPECT_EQ(std::count(events.begin(), events.end(), "OnGameStart false"), 1);

  // A home run: the banner's event at once, the energy 0.6 s later.
  Run().SetEnergyInGame(6.1f);
  game->UpdateResultType(GameManager::ResultType::HomeRun, 6.1f);
  EXPECT_EQ(events.back(), "OnHomeRun");
  // 0.6 s is 36 frames: after 35 the old number must still stand, and the one frame more brings
  // the new one.
  RunFrames(35);
  EXPECT_EQ(panel->EnergyText->Text(), "0");
  RunFrames(1);
  EXPECT_EQ(panel->EnergyText->Text(), "61");
  EXPECT_EQ(panel->EnergyNotifyText->Text(), "+61");

  // The next ball after 2.2 s.
  game->ResetViewGame(2.2f);
  // 2.2 s at 60 frames a second is 132 frames.
  EXPECT_EQ(FramesUntil("OnResetViewGame", 200), 132);
  game->UpdateResultType(GameManager::ResultType::Normal, 1.0f);
  EXPECT_NE(events.back(), "OnHomeRun");

  // The end: OnGameEnd at once; a second End changes nothing.
  game->End(true, 2.0f);
  EXPECT_EQ(game->State, GameManager::GameState::Ending);
  EXPECT_EQ(events.back(), "OnGameEnd true");
  // The second call passes the opposite result on purpose: if it got through, it would add
  // "OnGameEnd false" or turn IsClear to false.
  game->End(false, 0.0f);
  EXPECT_EQ(std::count(events.begin(), events.end(), "OnGameEnd true"), 1);
  EXPECT_EQ(std::count(events.begin(), events.end(), "OnGameEnd false"), 0);
  EXPECT_TRUE(CacheData::Entity().IsClear);

  // Nor does a start after the end.
  game->GameStart();
  EXPECT_EQ(game->State, GameManager::GameState::Ending);
}

TEST_F(GameManagerTest, TheLevelUpDecisionWaitsTwoSecondsOrTwoAndAHalfAfterAFinalHomeRun) {
  struct Case {
    GameManager::ResultType last;
    int frames;
  };
  for (const Case& c : {Case{GameManager::ResultType::Normal, 120}, Case{GameManager::ResultType::HomeRun, 150},
                        Case{GameManager::ResultType::Foul, 120}}) {
    SCOPED_TRACE(GameManager::ResultTypeName(c.last));
    // Without this, the OnShowEnding of the previous case would still be in the journal and
    // FramesUntil would return 1.
    events.clear();
    BuildScene();
    RecordEvents();
    Play();
    game->UpdateResultType(c.last, 0.0f);
    // The same 2.0 is passed in each case, so the extra 30 frames after a home run come from the
    // last result type and not from this argument.
    game->End(true, 2.0f);
    // No pop-up manager in this scene: the decision opens the results.
    EXPECT_EQ(FramesUntil("OnShowEnding", 300), c.frames);
    DestroyScene();
  }
}

TEST_F(GameManagerTest, TheLevelUpDecisionCallsThePopUpsOrOpensTheResults) {
  using PopUpType = LevelUpManager::PopUpType;
  struct Case {
    int total;
    int allSpecial;
    bool popUps;
    PopUpType type;
    std::string levelText;
  };
  // At level 1 the target is 350 metres, so 350 just reaches it and 349 falls one short. In the
  // last row the pop-ups stay inactive, so its LevelUp type and empty text do not mean that a
  // pop-up was shown.
  const std::vector<Case> cases = {
      {350, 0, true, PopUpType::LevelUp, "2"},      // the target reached: one level up, its pop-up
      {349, 0, true, PopUpType::SpecialChara, ""},  // the special character progress
      {349, 1, false, PopUpType::LevelUp, ""},      // every special character claimed: the results
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.total);
    UserData::SetCurrentLevel(1);
    UserData::SetIsUnlockedAllSpecial(c.allSpecial);
    events.clear();
    BuildScene();
    Object& popUps = _engine.CreateObject("LevelUpManager");
    // It starts inactive, so that being active later proves the decision opened it.
    popUps.SetActive(false);
    Object& levelText = _engine.CreateObject("LevelText", &popUps);
    LevelUpManager& manager = popUps.AddComponent<LevelUpManager>();
    manager.LevelText = &levelText.AddComponent<Label>();
    game->levelUpManager = &manager;
    RecordEvents();
    Play();
    Run().SetScoreTotal(c.total);
    game->End(true, 2.0f);
    // No ball result was reported, so the ordinary 2 s wait applies, and these 120 frames end on
    // the frame of the decision.
    RunFrames(2 * FRAMES_PER_SECOND);
    EXPECT_EQ(popUps.ActiveSelf(), c.popUps);
    EXPECT_EQ(manager.CurrentType(), c.type);
    EXPECT_EQ(manager.LevelText->Text(), c.levelText);
    EXPECT_EQ(std::count(events.begin(), events.end(), "OnShowEnding"), c.popUps ? 0 : 1);
    // DestroyScene removes only what BuildScene made, so this object has to be destroyed
    // separately.
    _engine.Destroy(popUps);
    DestroyScene();
  }
}

TEST_F(GameManagerTest, InRecordingModeTheGameStartsAfterFourSeconds) {
  Run().SetIsVideoMode(true);
  BuildScene();
  RecordEvents();
  Play();
  EXPECT_EQ(FramesUntil("OnGameStart false", 300), 4 * FRAMES_PER_SECOND);
  EXPECT_TRUE(panel->GetObject().ActiveSelf());
}

TEST_F(GameManagerTest, EndSavesTheTotalAndANewRecordOnlyAboveTheHighScore) {
  constexpr int MAX = std::numeric_limits<int>::max();
  struct Case {
    std::vector<int> balls;
    int highScore;  // 0: not a record
  };
  for (const Case& c :
       {Case{{100, 0, 50, 0, 50}, 0}, Case{{100, 0, 51, 0, 50}, 201}, Case{{}, 0}, Case{{MAX, MAX, 1, 0, 0}, MAX}}) {
    SCOPED_TRACE(c.balls.size());
    UserData::SetHighScore(200);
    CacheData::Entity().Refresh();
    BuildScene();
    Play();
    game->ScoreList = c.balls;
    Run().SetScoreTotal(777);
    game->End(true, 2.0f);
    EXPECT_EQ(UserData::ScoreTotal(), 777);
    EXPECT_EQ(UserData::HighScore(), c.highScore > 0 ? c.highScore : 200) << "a sum beyond an int stops at it";
    EXPECT_EQ(CacheData::Entity().IsNewRecored, c.highScore > 0);
    EXPECT_EQ(Run().PowerScale(), 1.0f);
    DestroyScene();
  }
}

TEST_F(GameManagerTest, TheFreeUpgradeOfferRotatesOnceAnyUpgradeReachesLevelThree) {
  struct Case {
    int power, energy, offline;
    std::vector<int> indices;  // after each of six game starts
  };
  // Each start moves the stored index one step through 0, 1, 2 and -1, so six starts show the wrap
  // back to 0. One upgrade at level 3 is enough, while three at level 2 leave the index at -1.
  const std::vector<Case> cases = {
      {3, 1, 1, {0, 1, 2, -1, 0, 1}},
      {1, 1, 3, {0, 1, 2, -1, 0, 1}},
      {2, 2, 2, {-1, -1, -1, -1, -1, -1}},
  };
  BuildScene();
  for (const Case& c : cases) {
    UserData::SetPowerLevel(c.power);
    UserData::SetEnergyLevel(c.energy);
    UserData::SetOfflineLevel(c.offline);
    UserData::SetFreeUpMainButtonIndex(-1);
    std::vector<int> seen;
    for (size_t i = 0; i < c.indices.size(); ++i) {
      // GameStart does nothing while a game is playing, so without this only the first of the six
      // starts would move the index.
      game->State = GameManager::GameState::Waiting;  // as a reloaded scene starts
      game->GameStart();
      seen.push_back(UserData::FreeUpMainButtonIndex());
    }
    EXPECT_EQ(seen, c.indices) << c.power << " " << c.energy << " " << c.offline;
  }
}

TEST_F(GameManagerTest, FlagsStandWhereScoringBallsLandNumberedByBall) {
  BuildScene();
  Play();
  Run().SetActiveBall(4);  // after the first pitch
  game->CreateFlagAt({1.0f, 0.0f, 0.0f}, 0, false);
  EXPECT_TRUE(Flags().empty()) << "a ball of 0 metres gets no flag";

  struct Case {
    float z;
    float scale;
    float height;
  };
  // Height is half of 1.36 per unit of scale, held to 1.3 between 50 and 105 metres.
  const std::vector<Case> cases = {{10.0f, 1.15f, 0.782f}, {50.0f, 1.75f, 1.19f},    {80.0f, 2.2f, 1.3f},
                                   {104.0f, 2.56f, 1.3f},  {105.0f, 2.575f, 1.751f}, {126.0f, 2.89f, 1.9652f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.z);
    // Only z sets the size: with x at -3 the distance from the origin would give a slightly larger
    // scale than the tolerance allows. The 0.5 landing height is replaced by the computed one.
    game->CreateFlagAt({-3.0f, 0.5f, c.z}, 20, true);
    RunFrames(1);
    FlagPoint* flag = Flags().back();
    const Transform& transform = flag->GetTransform();
    EXPECT_NEAR(transform.LocalScale().x, c.scale, 1e-5f);
    EXPECT_NEAR(transform.Position().y, c.height, 1e-5f);
    EXPECT_EQ(transform.Position().x, -3.0f);
    EXPECT_EQ(transform.Position().z, c.z);
    // The number is the game's ball count less the balls still active: 5 - 4 = 1 here, and 8 - 5 =
    // 3 below.
    EXPECT_EQ(flag->Number(), 1);
    EXPECT_TRUE(flag->IsFlashing());
  }
  EXPECT_EQ(Flags().size(), cases.size());

  // With a developer ball count of 8, the third pitch's ball is number 3.
  Run().SetInitBall(8);
  Run().SetActiveBall(5);
  game->CreateFlagAt({0.0f, 0.0f, 30.0f}, 1, false);
  EXPECT_EQ(Flags().back()->Number(), 3);
  EXPECT_FALSE(Flags().back()->IsFlashing());
}

// The flags of a game are copied once, hidden, when the manager is first active, so a landing only shows
// one; a developer ball count makes as many, and flags past those are still placed.
TEST_F(GameManagerTest, TheFlagsOfAGameWaitHiddenAndEachScoringBallShowsTheNext) {
  for (const int initBall : {0, 7}) {
    SCOPED_TRACE(initBall);
    Run().SetInitBall(initBall);
    BuildScene();
    const auto everyFlag = [this] {
      std::vector<Object*> all;
      for (const auto& root : _engine.ActiveScene().Roots()) {
        if (root->GetComponent<FlagPoint>() != nullptr) all.push_back(root.get());
      }
      return all;
    };
    const std::vector<Object*> hidden = everyFlag();
    const size_t balls = initBall > Define::ACTIVE_BALL ? static_cast<size_t>(initBall) : Define::ACTIVE_BALL;
    ASSERT_EQ(hidden.size(), balls);
    EXPECT_TRUE(std::none_of(hidden.begin(), hidden.end(), [](Object* o) { return o->ActiveSelf(); }));
    Play();

    for (size_t shown = 1; shown <= balls + 1; ++shown) {
      Run().SetActiveBall(static_cast<int>(balls - shown));
      game->CreateFlagAt({2.0f, 0.0f, 60.0f}, 30, false);
      RunFrames(1);
      const std::vector<FlagPoint*> flags = Flags();
      ASSERT_EQ(flags.size(), shown);
      if (shown <= balls) {
        EXPECT_EQ(&flags.back()->GetObject(), hidden[shown - 1]) << "the next hidden flag";
      }
      EXPECT_EQ(flags.back()->Number(), static_cast<int>(shown));
      const glm::vec3 position = flags.back()->GetTransform().Position();
      EXPECT_EQ(position.x, 2.0f);
      EXPECT_NEAR(position.y, 1.292f, 1e-5f);
      EXPECT_NEAR(flags.back()->GetTransform().LocalScale().x, 1.9f, 1e-5f);
    }
    EXPECT_EQ(everyFlag().size(), balls + 1) << "past the hidden ones a new copy is placed";
    for (Object* placed : everyFlag()) _engine.Destroy(*placed);
    DestroyScene();
  }
}

TEST_F(GameManagerTest, AJudgedBallMovesTheEnergyTotalListFlagAndNextPitchByItsKind) {
  UserData::SetEnergyLevel(3);  // every contact's bonus is 0.2
  struct Case {
    const char* name;
    BallJudgement judgement;
    int flown;          // the ball's score when judged
    float energy;       // after the judgement, from 3
    int total;          // added to the run-wide total
    int listed;         // the ball's entry in ScoreList
    bool flag;          // a flag stands
    int nextPitchFrames;
  };
  const std::vector<Case> cases = {
      {"landing", BallJudgement::HomeRunLanding(), 130, 9.2f, 130, 130, true, 132},
      {"hit", BallJudgement::Contact(1, false), 40, 4.2f, 40, 40, true, 120},
      {"foul ground", BallJudgement::Contact(0, false), 40, 0.2f, 0, 0, false, 120},
      {"foul zone", BallJudgement::TriggerFoul(), 40, 0.0f, 0, 40, false, 120},
      {"strike", BallJudgement::Strike(), 0, 0.0f, 0, 0, false, 120},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BuildScene();
    RecordEvents();
    Play();
    RunFrames(3 * FRAMES_PER_SECOND);
    Run().SetEnergyInGame(3.0f);
    Run().SetScoreTotal(500);
    Run().SetActiveBall(4);
    game->score = c.flown;
    const size_t flagsBefore = Flags().size();
    events.clear();

    game->JudgeBall(c.judgement, {0.0f, 0.0f, 60.0f});
    EXPECT_EQ(game->GetResultType(), c.judgement.result);
    EXPECT_FLOAT_EQ(Run().EnergyInGame(), c.energy);
    EXPECT_EQ(Run().ScoreTotal(), 500 + c.total);
    EXPECT_EQ(level->ScoreText->Text(), std::to_string(500 + c.total) + "M") << "the display follows at once";
    EXPECT_EQ(game->ScoreList, std::vector<int>{c.listed});
    EXPECT_EQ(game->CountHit, c.listed >= 1 ? 1 : 0);
    EXPECT_EQ(game->score, 0) << "cleared for the next ball";
    RunFrames(1);
    const std::vector<FlagPoint*> flags = Flags();
    ASSERT_EQ(flags.size(), flagsBefore + (c.flag ? 1u : 0u));
    if (c.flag) {
      EXPECT_EQ(flags.back()->IsFlashing(), c.judgement.flash);
    }
    EXPECT_NEAR(FramesUntil("OnResetViewGame", 200), c.nextPitchFrames, 1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "OnHomeRun"),
              c.judgement.result == GameManager::ResultType::HomeRun ? 1 : 0);
    DestroyScene();
  }

  // The last ball ends the game instead of calling for another pitch.
  BuildScene();
  RecordEvents();
  Play();
  Run().SetActiveBall(0);
  events.clear();
  game->JudgeBall(BallJudgement::Strike(), {});
  EXPECT_EQ(game->State, GameManager::GameState::Ending);
  EXPECT_EQ(FramesUntil("OnResetViewGame", 200), 201);
}

TEST_F(GameManagerTest, RetryAbandonsTheGameWithoutSavingItsMetres) {
  UserData::SetScoreTotal(300);
  UserData::SetHighScore(900);
  BuildScene();
  RecordEvents();
  Play();
  RunFrames(2 * FRAMES_PER_SECOND);
  game->CreateFlagAt({0.0f, 0.0f, 40.0f}, 40, false);
  RunFrames(1);
  // These balls add up to 1040, above the high score of 900, so a retry that applied End's record
  // rule would change the saved score. The run-wide 1340 is the saved 300 plus the same 1040.
  game->ScoreList = {40, 1000};
  game->score = 12;
  Run().SetScoreTotal(1340);
  Run().SetActiveBall(3);
  events.clear();

  game->Retry();
  EXPECT_EQ(events, std::vector<std::string>{"OnRetry"});
  EXPECT_TRUE(game->ScoreList.empty());
  EXPECT_EQ(game->score, 0);
  EXPECT_EQ(Run().ScoreTotal(), 300) << "the run-wide total goes back to the saved one";
  EXPECT_EQ(Run().ActiveBall(), 5);
  EXPECT_EQ(level->ScoreText->Text(), "300M");
  EXPECT_EQ(UserData::ScoreTotal(), 300);
  EXPECT_EQ(UserData::HighScore(), 900);
  EXPECT_EQ(game->State, GameManager::GameState::Playing) << "the caller reloads the scene";
  // OnRetry is raised inside the call, but OnResetViewGame only with the next frame, which is also
  // when the flag placed above has gone.
  RunFrames(1);
  EXPECT_EQ(events.back(), "OnResetViewGame");
  EXPECT_TRUE(Flags().empty()) << "flags remove themselves on retry";
}

TEST_F(GameManagerTest, InitReadsTheTestSwitchAndClearsTheResultCache) {
  PrefsUtility::SaveInt("IOS_BUILD_TEST", 1);
  CacheData::Entity().IsNewRecored = true;
  CacheData::Entity().IsUnlockedStadium = true;
  Run().SetIsDeveloper(true);
  BuildScene();
  EXPECT_TRUE(game->IsIOSBuildTest);
  EXPECT_FALSE(CacheData::Entity().IsNewRecored);
  EXPECT_FALSE(CacheData::Entity().IsUnlockedStadium);
}

// The switch sits in the player's own save: without the development aids it gives nobody free upgrades.
TEST_F(GameManagerTest, TheTestSwitchIsHeededOnlyWithTheDevelopmentAidsOn) {
  PrefsUtility::SaveInt("IOS_BUILD_TEST", 1);
  BuildScene();
  EXPECT_FALSE(game->IsIOSBuildTest);
}

}  // namespace
}  // namespace slugger
