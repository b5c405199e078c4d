// The level display: targets from the tuning values, the level-up decision at the target and its
// one-level-per-game rule, the bar, the unlocks and reports of a level-up, and the game's own metres.
#include "game/level_score_manager.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "core/cache_data.h"
#include "core/prefs_utility.h"
#include "game/game_fixture.h"
#include "platform/log/log.h"
#include "platform/prefs/prefs.h"

namespace slugger {
namespace {

using testing_support::GameFixture;

// Each test first writes the saved level and total, then builds the scene, because the display
// takes its starting values from them. From there a test either plays a game through to its end,
// so that the level-up is decided by the total, or calls LevelUp directly, which skips that
// decision. Results are read from the display's fields and labels and from the saved data, which
// must agree. Tests that loop over cases destroy the scene after each one, so the next case starts
// from its own saved values.
class LevelScoreManagerTest : public GameFixture {};

TEST_F(LevelScoreManagerTest, TargetsFollowTheTuningValuesReadEachTime) {
  // The defaults fit 350 + 50 * (level - 1)^2: level 5 gives 350 + 50 * 16 = 1150.
  const std::vector<std::pair<int, int>> defaults = {{1, 350},   {2, 400},   {3, 550},    {4, 800},    {5, 1150},
                                                     {6, 1600},  {7, 2150},  {8, 2800},   {9, 3550},   {10, 4400},
                                                     {11, 5350}, {12, 6400}, {15, 10150}, {20, 18400}, {30, 42400}};
  for (const auto& [lvl, target] : defaults) EXPECT_EQ(LevelScoreManager::TargetScoreOf(lvl), target) << lvl;

  // B and R are cut to whole numbers, W is not; the result goes to the nearest integer, halves to even.
  PrefsUtility::SaveFloat("Lvl_B", 400.9f);
  PrefsUtility::SaveFloat("Lvl_R", 1.7f);
  PrefsUtility::SaveFloat("Lvl_W", 0.5f);
  // With B cut to 400 and R to 1, the targets fit 400 + level^2 - 0.5 * level. Levels 1 and 3 land
  // on halves and go to the even neighbour, one down and one up, while level 2 is exactly 403.
  EXPECT_EQ(LevelScoreManager::TargetScoreOf(1), 400);  // 400.5
  EXPECT_EQ(LevelScoreManager::TargetScoreOf(3), 408);  // 407.5
  EXPECT_EQ(LevelScoreManager::TargetScoreOf(2), 403);
}

TEST_F(LevelScoreManagerTest, LevelsAtTheLimitAndTuningThatIsNoNumberKeepTargetsWithinTheLimits) {
  constexpr int MAX = std::numeric_limits<int>::max();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    const char* name;
    int level;
    const char* key;  // a tuning value set to `tuning`, or none
    float tuning;
    int levelAfter, targetAfter;
  };
  // A level at the limit stays there instead of wrapping round. A tuning value that is no number
  // leaves level 3 with its default target of 550, and one too large for an int gives the largest
  // int.
  const Case cases[] = {
      {"at the limit", MAX, nullptr, 0.0f, MAX, MAX}, {"one below the limit", MAX - 1, nullptr, 0.0f, MAX, MAX},
      {"Lvl_B no number", 2, "Lvl_B", nan, 3, 550},   {"Lvl_R no number", 2, "Lvl_R", nan, 3, 550},
      {"Lvl_W no number", 2, "Lvl_W", nan, 3, 550},   {"Lvl_B beyond an int", 2, "Lvl_B", 1e30f, 3, MAX},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears the tuning of the case before, so each case changes at most one value.
    for (const char* key : {"Lvl_B", "Lvl_R", "Lvl_W"}) Prefs::Store().DeleteKey(key);
    if (c.key != nullptr) PrefsUtility::SaveFloat(c.key, c.tuning);
    UserData::SetCurrentLevel(c.level);
    UserData::SetScoreTotal(100);
    BuildScene();
    level->LevelUp();
    EXPECT_EQ(level->Level, c.levelAfter);
    EXPECT_EQ(UserData::CurrentLevel(), c.levelAfter);
    EXPECT_EQ(level->TargetScore, c.targetAfter);
    EXPECT_EQ(UserData::ScoreTotal(), 0);
    DestroyScene();
  }
  // A saved total near the other limit still shows the game's own metres within the limits.
  UserData::SetScoreTotal(std::numeric_limits<int>::min() + 5);
  // The game's own metres are the new total less the saved one: 100 - (-2147483643) = 2147483743,
  // which is 96 beyond an int and so is held at the limit.
  BuildScene();
  level->UpdateScore(100);
  EXPECT_EQ(level->LeftScoreText->Text(), "2147483647M");
}

TEST_F(LevelScoreManagerTest, TheTitleShowsTheSavedLevelAndTotalWithoutAnimation) {
  UserData::SetCurrentLevel(1);
  UserData::SetScoreTotal(175);
  BuildScene();
  EXPECT_EQ(level->Level, 1);
  EXPECT_EQ(level->TargetScore, 350);
  EXPECT_EQ(level->LevelText->Text(), "1");
  EXPECT_EQ(level->ScoreText->Text(), "175M");
  EXPECT_EQ(level->LeftScoreText->Text(), "0M");
  EXPECT_FLOAT_EQ(level->FirstFill, 0.1f);
  // Half of the target, 175 of 350, fills half of what lies above the empty bar's 0.1, giving
  // 0.55.
  EXPECT_FLOAT_EQ(bar->FillAmount(), 0.1f + 0.9f * 0.5f);
}

TEST_F(LevelScoreManagerTest, TheBarClosesOnItsTargetAndAFullTargetShowsAFullBar) {
  UserData::SetCurrentLevel(2);  // target 400
  BuildScene();
  ASSERT_FLOAT_EQ(bar->FillAmount(), 0.1f);
  level->UpdateScore(200);
  EXPECT_FLOAT_EQ(level->TargetFill, 0.1f + 0.9f * 0.5f);
  RunFrames(1);
  // One frame covers 5% of the gap: 0.1 + 0.45 * 0.05 = 0.1225.
  EXPECT_FLOAT_EQ(bar->FillAmount(), 0.1f + (0.55f - 0.1f) * 0.05f);
  RunFrames(300);
  EXPECT_FLOAT_EQ(bar->FillAmount(), level->TargetFill);

  // Twice the target of 400, so the fill has to be capped at 1.
  level->UpdateScore(800);
  RunFrames(300);
  EXPECT_FLOAT_EQ(bar->FillAmount(), 1.0f);
  // Downwards the bar jumps at once.
  level->UpdateScore(0);
  RunFrames(1);
  EXPECT_FLOAT_EQ(bar->FillAmount(), 0.1f);
}

TEST_F(LevelScoreManagerTest, TheTargetGainsOneLevelPerGameAndEmptiesTheTotal) {
  struct Case {
    int level;
    int total;
    int levelAfter;
    int totalAfter;
  };
  // One metre short changes nothing and the exact target is enough. The 1000 at level 2 would also
  // cover level 3's 550 after paying 400, yet only one level is gained and the remainder is
  // dropped.
  for (const Case& c : {Case{1, 349, 1, 349}, Case{1, 350, 2, 0}, Case{2, 1000, 3, 0}, Case{1, 2000, 2, 0}}) {
    SCOPED_TRACE(std::to_string(c.level) + " " + std::to_string(c.total));
    UserData::SetCurrentLevel(c.level);
    UserData::SetScoreTotal(0);
    BuildScene();
    Play();
    // Only the running total is raised while the saved one stays 0, so the saved values checked
    // below come from the end of the game.
    Run().SetScoreTotal(c.total);
    game->End(true, 2.0f);
    RunFrames(121);
    EXPECT_EQ(UserData::CurrentLevel(), c.levelAfter);
    EXPECT_EQ(UserData::ScoreTotal(), c.totalAfter);
    EXPECT_EQ(Run().ScoreTotal(), c.totalAfter);
    EXPECT_EQ(level->Level, c.levelAfter);
    DestroyScene();
  }
}

TEST_F(LevelScoreManagerTest, LevelUpsUnlockCharactersAndStadiumsAndReportLevels) {
  for (bool video : {false, true}) {
    SCOPED_TRACE(video);
    Run().SetIsVideoMode(video);
    UserData::SetCurrentLevel(1);
    UserData::SetCharaUnlockedIndex(0);
    UserData::SetStadiumUnlockedIndex(0);
    BuildScene();
    // A fresh capture for each mode, so the second pass can't find the reports of the first.
    Log::Capture log;
    std::vector<int> stadiumLevels;
    std::vector<int> lastCharaLevels;
    std::vector<int> reported;
    for (int next = 2; next <= 110; ++next) {
      // The unlock flags are compared level by level, so those set by the previous level-up must
      // be cleared first.
      CacheData::Entity().Refresh();
      const int stadiums = UserData::StadiumUnlockedIndex();
      level->LevelUp();
      ASSERT_EQ(UserData::CurrentLevel(), next);
      if (UserData::StadiumUnlockedIndex() != stadiums) stadiumLevels.push_back(next);
      EXPECT_EQ(CacheData::Entity().IsUnlockedStadium, UserData::StadiumUnlockedIndex() != stadiums);
      // Overwritten at each unlock, so it ends up holding just the last level that unlocked a
      // character.
      if (CacheData::Entity().IsUnlockedSkin) lastCharaLevels = {next};
      if (log.ContainsExactly("ReportAnalytic PlayerLV_" + std::to_string(next))) reported.push_back(next);
    }
    std::vector<int> expectedStadiums = {4, 8, 12, 16, 20};
    if (video) expectedStadiums.push_back(24);
    EXPECT_EQ(stadiumLevels, expectedStadiums);
    // One character per level from 2 to 27 makes 26 unlocks from index 0.
    EXPECT_EQ(UserData::CharaUnlockedIndex(), 26);
    EXPECT_EQ(lastCharaLevels, std::vector<int>{27}) << "level 28 and above unlock no level character";
    EXPECT_TRUE(log.ContainsExactly("ReportAnalytic Skin_26"));
    // The loop runs on to 110, so a tail ending in 100 also shows that 110 is not reported.
    const std::vector<int> tail(reported.end() - 6, reported.end());
    EXPECT_EQ(tail, (std::vector<int>{50, 60, 70, 80, 90, 100}));
    EXPECT_EQ(reported.size(), 48u + 6u) << "every level from 2 to 49, then the tens";
    DestroyScene();
  }
}

TEST_F(LevelScoreManagerTest, TheGamesOwnMetresShowDuringTheGameAndFreezeAtItsEnd) {
  UserData::SetScoreTotal(100);
  BuildScene();
  Play();
  EXPECT_FALSE(scoreFrame->ActiveSelf());
  EXPECT_FALSE(level->ScoreTargetText->GetObject().ActiveSelf());
  EXPECT_TRUE(level->LeftScoreSufix->GetObject().ActiveSelf());

  // The saved total is 100, so a running total of 160 means 60 metres of this game.
  game->UpdateScoreRealTime(160);
  EXPECT_EQ(level->ScoreText->Text(), "160M");
  EXPECT_EQ(level->LeftScoreText->Text(), "60M");
  game->End(true, 2.0f);
  // After the end the total still follows the update, but the game's own metres keep their 60.
  game->UpdateScoreRealTime(0);
  EXPECT_EQ(level->ScoreText->Text(), "0M");
  EXPECT_EQ(level->LeftScoreText->Text(), "60M");
  game->ShowEnding();
  EXPECT_FALSE(level->LeftScoreSufix->GetObject().ActiveSelf());
}

TEST_F(LevelScoreManagerTest, RetryUndoesTheLevelUpsOfThisScene) {
  UserData::SetCurrentLevel(3);
  BuildScene();
  level->LevelUp();
  level->LevelUp();
  ASSERT_EQ(UserData::CurrentLevel(), 5);
  // Both level-ups are taken back, 5 - 2 = 3, and the count returns to 0 so that a further retry
  // has nothing left to undo. The target goes back to level 3's 550 as well.
  game->Retry();
  EXPECT_EQ(UserData::CurrentLevel(), 3);
  EXPECT_EQ(level->Level, 3);
  EXPECT_EQ(level->LevelUpCount, 0);
  EXPECT_EQ(level->TargetScore, 550);
}

}  // namespace
}  // namespace slugger
