// The special character bar on the game's overlay: how much a game adds, the full bar that reveals a
// locked character and is spent at once, the claim by video (the last one ending the bar for good), the
// declined or failed claim, and video outcomes or taps that come when the offer is not live.
#include "screens/special_chara_progess.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "core/define.h"
#include "native/ad_manager.h"
#include "platform/scene/transform.h"
#include "platform/ui/sprite.h"
#include "screens/level_up_fixture.h"
#include "screens/special_button_claim.h"
#include "support/raise_as_owner.h"

namespace slugger {
namespace {

using testing_support::LevelUpFixture;

class SpecialCharaProgessTest : public LevelUpFixture {
 protected:
  // A game without a level-up at `level`, with the bar at `progress` before it and `hits` balls hit.
  void Open(int level, int progress, int hits) {
    UserData::SetCurrentLevel(level);
    UserData::SetIsUnlockedAllSpecial(0);
    PrefsUtility::SaveInt(SpecialCharaProgess::KEY_BONUS_PROGRESS, progress);
    Build();
    EndGame(false, hits);
    RunSeconds(2.0 / 60);
    bar = Part("SpecialView").GetComponent<SpecialCharaProgess>();
    ASSERT_NE(bar, nullptr);
  }
  // Every special character claimed but those listed.
  static void LockOnly(const std::set<int>& locked) {
    for (int idx = SpecialCharaProgess::FIRST_SPECIAL_CHARA; idx <= SpecialCharaProgess::LAST_SPECIAL_CHARA; ++idx)
      PrefsUtility::SaveInt(Define::SpecialCharaUnlockedKey(idx), locked.count(idx) ? 0 : 1);
  }
  static int Stored() { return PrefsUtility::LoadInt(SpecialCharaProgess::KEY_BONUS_PROGRESS, -1); }
  static bool Claimed(int idx) { return PrefsUtility::LoadInt(Define::SpecialCharaUnlockedKey(idx), 0) == 1; }
  // Runs until Next or Claim shows (at most 10 s); the seconds that took.
  double RunToButtons() {
    for (int frame = 1; frame <= 600; ++frame) {
      RunSeconds(1.0 / 60);
      if (Shown("SpecialView/ButtonNext") || Shown("SpecialView/ButtonClaim")) return frame / 60.0;
    }
    return 10.0;
  }
  void RunToNoThanks() {
    RunToButtons();
    RunSeconds(SpecialCharaProgess::NO_THANKS_DELAY);
  }
  // The native side's answer to the video the claim asked for.
  void VideoOutcome(bool success) { Deliver("FinishedPlayingMovieAd", success ? "true" : "false"); }

  SpecialCharaProgess* bar = nullptr;
};

TEST_F(SpecialCharaProgessTest, EachHitAddsSixPercentUpToLevelThreeAndFiveFromLevelFour) {
  struct Case {
    int level, progress, hits;
    int stored;  // at once, before the bar moves
    bool full;
    std::string text;  // when the bar has stopped
  };
  // Level 3 gives 10 + 5 * 6 = 40 and level 4 gives 10 + 5 * 5 = 35. Reaching exactly 100 counts
  // as full (95 + 5), and anything beyond is dropped: 96 + 6 = 102 stores 0 and shows "100%",
  // while 94 + 5 = 99 is not yet full.
  const std::vector<Case> cases = {
      {2, 40, 0, 40, false, "40%"}, {3, 10, 5, 40, false, "40%"}, {4, 10, 5, 35, false, "35%"},
      {4, 94, 1, 99, false, "99%"}, {2, 96, 1, 0, true, "100%"},  {4, 95, 1, 0, true, "100%"},
      {1, 90, 5, 0, true, "100%"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << ", " << c.progress << " % and " << c.hits << " hits");
    // All nine are locked so that a full bar has something to reveal; with none left it would show
    // Next instead of Claim.
    LockOnly({27, 28, 29, 30, 31, 32, 33, 34, 35});
    Open(c.level, c.progress, c.hits);
    EXPECT_EQ(Stored(), c.stored);
    EXPECT_EQ(Text("SpecialView/Bar/ProgressText"), std::to_string(c.progress) + "%")
        << "the bar starts at the old value";
    EXPECT_EQ(bar->IsFullBonusProgess(), c.full);
    RunToButtons();
    EXPECT_EQ(Text("SpecialView/Bar/ProgressText"), c.text);
    EXPECT_EQ(Shown("SpecialView/ButtonNext"), !c.full);
    EXPECT_EQ(Shown("SpecialView/ButtonClaim"), c.full);
    EXPECT_EQ(Shown("SpecialView/Bar"), !c.full) << "the reveal replaces the bar";
    _engine.Destroy(Find("UI"));
    DestroyScene();
  }
}

TEST_F(SpecialCharaProgessTest, AGameWithoutAHitShowsNextAfterTheLoadAndAShortWait) {
  Open(2, 40, 0);
  // Open() has already run two frames, so they are added to the count.
  const double seconds = RunToButtons() + 2.0 / 60;  // counted from the overlay's activation
  EXPECT_NEAR(seconds, SpecialCharaProgess::LOAD_SECONDS + SpecialCharaProgess::SHOW_DELAY, 2.5 / 60);
  ASSERT_TRUE(Tap("SpecialView/ButtonNext"));
  RunSeconds(LevelUpManager::ENDING_SECONDS + 0.05);
  EXPECT_TRUE(results->ActiveSelf());
  EXPECT_EQ(Stored(), 40);
}

TEST_F(SpecialCharaProgessTest, TheFillEasesTowardsItsTargetAndTheTextFollowsIt) {
  Open(2, 10, 5);
  // Skips the load wait, during which the bar does not fill yet. The target is 10 + 5 * 6 = 40 %,
  // a fill of 0.4.
  RunSeconds(SpecialCharaProgess::LOAD_SECONDS);
  std::vector<float> fills;
  for (int i = 0; i < 30; ++i) {
    RunSeconds(1.0 / 60);
    fills.push_back(bar->Fill());
  }
  for (size_t i = 1; i < fills.size(); ++i) {
    EXPECT_GE(fills[i], fills[i - 1]);
    // Comparing two steps takes three samples, hence i >= 2. Close to the target the steps become
    // too small to compare, so the check stops at 0.39.
    if (i >= 2 && fills[i] < 0.39f) {
      EXPECT_LT(fills[i] - fills[i - 1], fills[i - 1] - fills[i - 2] + 1e-6f) << "it slows down";
    }
  }
  EXPECT_LT(fills.back(), 0.4f) << "half a second is not enough to arrive";
  // The text is the fill rounded to a whole percent: a fill of 0.387 would read "39%".
  EXPECT_EQ(Text("SpecialView/Bar/ProgressText"), std::to_string(std::lrint(fills.back() * 100.0f)) + "%");
}

TEST_F(SpecialCharaProgessTest, AFullBarRevealsOneOfTheLockedCharactersAtRandom) {
  std::set<int> drawn;
  for (uint64_t seed = 1; seed <= 12; ++seed) {
    LockOnly({29, 33});
    // Seeded before Open(), which makes the draw. Fixed seeds make the outcome repeatable, and
    // twelve of them must bring up both locked characters.
    _engine.Random().Seed(seed);
    Open(2, 99, 1);
    ASSERT_TRUE(bar->IsFullBonusProgess());
    drawn.insert(bar->CharaUnlocked);
    EXPECT_FALSE(bar->IsLastOne);
    _engine.Destroy(Find("UI"));
    DestroyScene();
  }
  EXPECT_EQ(drawn, (std::set<int>{29, 33}));
}

TEST_F(SpecialCharaProgessTest, ClaimingTheLastCharacterEndsTheBarForGood) {
  LockOnly({35});
  _canShowVideo = true;
  Open(2, 99, 1);
  EXPECT_TRUE(bar->IsLastOne);
  EXPECT_EQ(Stored(), 0) << "the full bar is spent before anything is claimed";
  RunToButtons();
  EXPECT_TRUE(Shown("SpecialView/CharaReview"));
  EXPECT_TRUE(Shown("SpecialView/LightObject"));
  EXPECT_EQ(ModelsUnder("SpecialView/CharaReview"), 0u) << "the fixture has no model for it";
  EXPECT_FALSE(Shown("SpecialView/ButtonNoThanks")) << "No Thanks follows Claim a second later";
  RunSeconds(SpecialCharaProgess::NO_THANKS_DELAY);
  EXPECT_TRUE(Shown("SpecialView/ButtonNoThanks"));
  // Empties the log so that the checks below see what the tap and its outcome write.
  _log.Take();
  ASSERT_TRUE(Tap("SpecialView/ButtonClaim"));
  VideoOutcome(true);
  EXPECT_TRUE(Claimed(35));
  EXPECT_EQ(UserData::IsUnlockedAllSpecial(), 1);
  EXPECT_TRUE(_log.ContainsExactly("# Video Ad finished - SpecialButtonClaim - isComplete : True"));
  EXPECT_FALSE(_log.Contains("ReportAnalytic")) << "the claim reports no analytics";
  EXPECT_FALSE(Shown("SpecialView/ButtonClaim"));
  EXPECT_FALSE(Shown("SpecialView/ButtonNoThanks"));
  EXPECT_TRUE(Shown("SpecialView/ButtonLater"));
  VideoOutcome(false);  // a second outcome for the same video
  RunSeconds(0.5);
  EXPECT_FALSE(results->ActiveSelf()) << "a late outcome does not close the claimed view";
  ASSERT_TRUE(Tap("SpecialView/ButtonUse"));
  EXPECT_EQ(UserData::CharaIndex(), 35);
  RunSeconds(LevelUpManager::ENDING_SECONDS + 0.05);
  EXPECT_TRUE(results->ActiveSelf());
  _engine.Destroy(Find("UI"));
  DestroyScene();

  // The next game goes straight to the results.
  Build();
  // Build() and EndGame() are called directly, because Open() would reset the flag that the last
  // claim has just set.
  EndGame(false, 3);
  RunSeconds(2.0 / 60);
  EXPECT_FALSE(Find("UI/LevelUp").ActiveSelf());
  EXPECT_TRUE(results->ActiveSelf());
}

// The revealed character stands on its holder's origin: the reveal's buttons sit below its feet, apart
// from each other, inside the panel (all in the overlay's panel's units: the view sits at its origin).
TEST_F(SpecialCharaProgessTest, TheRevealsButtonsLeaveTheCharactersFeetInView) {
  LockOnly({30});
  Open(2, 99, 1);
  RunToNoThanks();
  ASSERT_EQ(Part("SpecialView").GetTransform().LocalPosition(), glm::vec3(0.0f));
  const float feet = Part("SpecialView/CharaReview").GetTransform().LocalPosition().y;
  struct Span {
    float bottom, top;
  };
  auto spanOf = [this](const std::string& path) {
    const float y = Part(path).GetTransform().LocalPosition().y;
    const float half = Part(path).GetComponent<Sprite>()->size.y * 0.5f;
    return Span{y - half, y + half};
  };
  const Span panel = spanOf("Back"), claim = spanOf("SpecialView/ButtonClaim");
  const Span noThanks = spanOf("SpecialView/ButtonNoThanks");
  EXPECT_LT(claim.top, feet - 10.0f) << "Claim covers the character's feet";
  EXPECT_LT(noThanks.top, claim.bottom);
  EXPECT_GE(noThanks.bottom, panel.bottom);
  for (const char* button : {"SpecialView/ButtonUse", "SpecialView/ButtonLater"}) {
    const Span span = spanOf(button);
    EXPECT_LT(span.top, feet - 10.0f) << button << " covers the character's feet";
    EXPECT_GE(span.bottom, panel.bottom) << button;
  }
}

TEST_F(SpecialCharaProgessTest, AFailedVideoOrNoThanksLosesTheCharacterAndALateOutcomeChangesNothing) {
  for (const bool byVideo : {true, false}) {
    SCOPED_TRACE(byVideo ? "the video failed" : "No Thanks");
    LockOnly({30, 31});
    Open(2, 99, 1);
    // Either of the two locked characters may be drawn, so the one revealed is remembered for the
    // check after the offer has closed.
    const int revealed = bar->CharaUnlocked;
    RunToNoThanks();
    if (byVideo) {
      ASSERT_TRUE(Tap("SpecialView/ButtonClaim"));
      VideoOutcome(false);
    } else {
      ASSERT_TRUE(Tap("SpecialView/ButtonNoThanks"));
    }
    RunSeconds(LevelUpManager::ENDING_SECONDS + 0.05);
    EXPECT_TRUE(results->ActiveSelf());
    // The event can still be raised after the offer has gone, and a success must not claim the
    // character then.
    VideoOutcome(true);  // the offer is hidden now
    EXPECT_FALSE(Claimed(revealed));
    EXPECT_EQ(Stored(), 0);
    EXPECT_EQ(UserData::IsUnlockedAllSpecial(), 0);
    _engine.Destroy(Find("UI"));
    DestroyScene();
  }
}

TEST_F(SpecialCharaProgessTest, TheClaimTakesTapsOnlyOnceAVideoOfItsOwnTypeIsThere) {
  LockOnly({30});
  _canShowVideo = false;
  Open(2, 99, 1);
  RunToButtons();
  EXPECT_FALSE(Tap("SpecialView/ButtonClaim")) << "dead from the frame it shows";
  RunSeconds(1.0 / 60);
  EXPECT_FALSE(Tap("SpecialView/ButtonClaim"));
  testing_support::RaiseAsOwner(AdManager::RewardVideoLoaded(), AdManager::RewardType::ResultX3);
  EXPECT_FALSE(Tap("SpecialView/ButtonClaim")) << "another offer's video";
  testing_support::RaiseAsOwner(AdManager::RewardVideoLoaded(), AdManager::RewardType::SpecialChara);
  TakeJournal();
  EXPECT_TRUE(Tap("SpecialView/ButtonClaim"));
  EXPECT_FALSE(TakeJournal().empty()) << "the tap asks the native side for the video";
  EXPECT_FALSE(Claimed(30)) << "nothing is claimed before the video's outcome";
}

TEST_F(SpecialCharaProgessTest, AFullBarWithNothingLeftToRevealEndsTheBarInsteadOfDrawing) {
  // Every character claimed while the flag that ends the bar reads 0: the two are stored apart.
  LockOnly({});
  Open(2, 99, 1);
  // The bar stands at 100% but does not count as full, so the player gets Next and no claim, and
  // the missing flag is set on the way.
  EXPECT_FALSE(bar->IsFullBonusProgess());
  EXPECT_EQ(UserData::IsUnlockedAllSpecial(), 1);
  EXPECT_EQ(Stored(), 0);
  RunToButtons();
  EXPECT_TRUE(Shown("SpecialView/ButtonNext"));
  EXPECT_EQ(Text("SpecialView/Bar/ProgressText"), "100%");
}

}  // namespace
}  // namespace slugger
