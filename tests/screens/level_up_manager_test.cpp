// The level-up chain on the game's overlay: which views follow a game and in what order, what Use and
// Later select, the timings and sounds of the level-up and bonus views, a character that cannot be
// built, and taps that arrive when the chain has already moved on.
#include "screens/level_up_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/define.h"
#include "platform/scene/transform.h"
#include "platform/ui/tween_scale.h"
#include "screens/level_up_fixture.h"

namespace slugger {
namespace {

using testing_support::LevelUpFixture;

// Plays a game to its end for chosen stored progress and follows the overlay until the results
// open. Each test writes UserData first, then calls Build, then EndGame, which runs the 2 s end
// delay, and from there steps time and taps buttons as a player would. What is checked is the
// order of the views, the stored selection, the sounds and the moments at which things appear.
// Tests that loop over cases destroy both the interface and the scene after each one, because
// Build creates both.
class LevelUpManagerTest : public LevelUpFixture {
 protected:
  // Runs the chain to the results (at most `limit` seconds), answering every Use / Later with `use` and
  // every Next with a tap; returns the views in the order they were shown.
  std::vector<std::string> RunChain(const std::vector<bool>& use, double limit = 30.0) {
    std::vector<std::string> views;
    size_t answer = 0;
    // Stops at the results or after the limit, so a chain that hangs gives a short or wrong list
    // instead of an endless test.
    for (int frame = 0; frame < limit * 60 && !results->ActiveSelf(); ++frame) {
      // One frame at a time through the fixture's RunSeconds and not RunFrames, since only the
      // former notes the sounds that start.
      RunSeconds(1.0 / 60);
      const std::string view = ShownView();
      // A view stays up for many frames, so it is added only when it differs from the last one;
      // moments without a view are skipped.
      if (!view.empty() && (views.empty() || views.back() != view)) views.push_back(view);
      if (view == "BonusView" || view == "StadiumView") {
        const std::string button = (answer < use.size() && use[answer]) ? "/ButtonUse" : "/ButtonLater";
        // The buttons appear later than their view and Tap fails until then, so the answer is used
        // up only by a tap that landed. Views beyond the given answers get Later.
        if (Tap(view + button)) ++answer;
      } else if (view == "SpecialView") {
        Tap("SpecialView/ButtonNext");
      }
    }
    return views;
  }

  int Heard(const std::string& name) const { return static_cast<int>(std::count(sounds.begin(), sounds.end(), name)); }
};

TEST_F(LevelUpManagerTest, EachUnlockIsShownInOrderAndUseOrLaterDecidesTheNextGame) {
  struct Case {
    const char* what;
    bool levelUp;
    int level;     // before the game
    int charaIdx;  // the highest unlocked character before the game
    int allSpecial;
    std::vector<bool> use;  // answers to the unlock views, in order
    std::vector<std::string> views;
    int charaIndex;    // selected after the chain
    int stadiumIndex;  // selected after the chain
    int levelUpSounds;
  };
  // With the highest character index already reached, a level-up has no character left to unlock,
  // and the bonus view drops out of the chain.
  const int noChara = Define::MAX_LV_CHARA_IDX;
  // In the third case the game goes from level 3 to 4 and unlocks both a character and a stadium.
  // The answers are Later, then Use, so the character stays at 0 and the stadium becomes 1. The
  // level-up, bonus and stadium views each play the sound once, which gives 3; the special view
  // adds none.
  const std::vector<Case> cases = {
      {"a character", true, 1, 0, 0, {true}, {"LevelUpView", "BonusView", "SpecialView"}, 1, 0, 2},
      {"a character, later", true, 1, 0, 0, {false}, {"LevelUpView", "BonusView", "SpecialView"}, 0, 0, 2},
      {"a character and a stadium",
       true,
       3,
       2,
       0,
       {false, true},
       {"LevelUpView", "BonusView", "StadiumView", "SpecialView"},
       0,
       1,
       3},
      {"both, every special claimed",
       true,
       3,
       2,
       1,
       {true, false},
       {"LevelUpView", "BonusView", "StadiumView"},
       3,
       0,
       3},
      {"a stadium alone", true, 3, noChara, 0, {true}, {"LevelUpView", "StadiumView", "SpecialView"}, 0, 1, 2},
      {"nothing unlocked", true, 1, noChara, 1, {}, {"LevelUpView"}, 0, 0, 1},
      {"no level-up", false, 1, 0, 0, {}, {"SpecialView"}, 0, 0, 0},
      {"no level-up, every special claimed", false, 1, 0, 1, {}, {}, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Every value the chain depends on is set again here, since the previous case's game and
    // answers have changed them.
    UserData::SetCurrentLevel(c.level);
    UserData::SetCharaUnlockedIndex(c.charaIdx);
    UserData::SetCharaIndex(0);
    UserData::SetStadiumUnlockedIndex(c.level >= 4 ? 1 : 0);
    UserData::SetStadiumIndex(0);
    UserData::SetIsUnlockedAllSpecial(c.allSpecial);
    Build();
    // Cleared before EndGame, because the fixture already notes sounds while the end delay runs.
    sounds.clear();
    EndGame(c.levelUp, 0);
    EXPECT_EQ(RunChain(c.use), c.views);
    EXPECT_TRUE(results->ActiveSelf()) << "the chain ends in the results";
    EXPECT_FALSE(Find("UI/LevelUp").ActiveSelf());
    EXPECT_EQ(UserData::CharaIndex(), c.charaIndex);
    EXPECT_EQ(UserData::StadiumIndex(), c.stadiumIndex);
    EXPECT_EQ(Heard(std::string(LevelUpManager::SE_LEVEL_UP)), c.levelUpSounds);
    _engine.Destroy(Find("UI"));
    DestroyScene();
  }
}

// The overlay pops in and dims once: every later view of the chain comes into the same panel and dim,
// which hold still until the ending fades them out.
TEST_F(LevelUpManagerTest, LaterViewsComeIntoTheOpenOverlayWithoutASecondPopOrDim) {
  struct Case {
    const char* what;
    int level;
    int charaIdx;
  };
  for (const Case& c : {Case{"bonus, then special", 1, 0}, Case{"bonus, stadium, then special", 3, 2},
                        Case{"stadium, then special", 3, Define::MAX_LV_CHARA_IDX}}) {
    SCOPED_TRACE(c.what);
    UserData::SetCurrentLevel(c.level);
    UserData::SetCharaUnlockedIndex(c.charaIdx);
    UserData::SetStadiumUnlockedIndex(c.level >= 4 ? 1 : 0);
    // Leaves a special character to claim, so each of these chains closes with the special view,
    // as checked after the loop.
    UserData::SetIsUnlockedAllSpecial(0);
    Build();
    EndGame(true, 0);
    const Widget& dim = *manager->backTweenAlpha->GetObject().GetComponent<Widget>();
    const Transform& panel = manager->tweenScale->GetTransform();
    // The level-up view stays 2.25 s, so one second in, the first view is still up and its opening
    // animation is over.
    RunSeconds(1.0);  // popped in and dimmed
    ASSERT_FLOAT_EQ(dim.Alpha(), LevelUpManager::BACKDROP_ALPHA);
    ASSERT_FLOAT_EQ(panel.LocalScale().x, 1.0f);
    std::vector<std::string> views;
    // Ends as soon as the ending begins, because from then on the dim is meant to fade and the
    // checks would no longer hold.
    for (int frame = 0; frame < 30 * 60 && !manager->IsEnding(); ++frame) {
      RunSeconds(1.0 / 60);
      const std::string view = ShownView();
      if (views.empty() || views.back() != view) views.push_back(view);
      // Checked on each frame and before any tap, so even a single frame of a restarted pop or dim
      // fails, while the fade set off by the last tap is not measured.
      ASSERT_FLOAT_EQ(dim.Alpha(), LevelUpManager::BACKDROP_ALPHA) << view << " frame " << frame;
      ASSERT_FLOAT_EQ(panel.LocalScale().x, 1.0f) << view << " frame " << frame;
      if (view == "BonusView" || view == "StadiumView") {
        Tap(view + "/ButtonLater");
      } else if (view == "SpecialView") {
        Tap("SpecialView/ButtonNext");
      }
    }
    EXPECT_EQ(views.back(), "SpecialView");
    _engine.Destroy(Find("UI"));
    DestroyScene();
  }
}

TEST_F(LevelUpManagerTest, TheLevelUpViewShowsTheLevelThenTheCharacterWithItsButtonsAMomentLater) {
  UserData::SetCurrentLevel(1);
  UserData::SetCharaUnlockedIndex(0);
  Build();
  EndGame(true, 0);
  // Two frames are spent here, and the waits below take them into account.
  RunSeconds(2.0 / 60);
  ASSERT_EQ(ShownView(), "LevelUpView");
  EXPECT_EQ(Text("LevelUpView/LevelText"), "2");
  EXPECT_EQ(Text("LevelUpView/LevelUpValueText"), "POWER +10%");
  EXPECT_EQ(Text("PopupText"), "LEVEL UP!!");
  EXPECT_TRUE(Shown("LightObject"));
  EXPECT_FLOAT_EQ(Find("UI/LevelUp/Backdrop").GetComponent<TweenAlpha>()->to, LevelUpManager::BACKDROP_ALPHA);
  // 2.25 s are 135 frames. With the two above, this run reaches frame 133, where the first view
  // must still show; the next two frames complete the time and bring the bonus view.
  RunSeconds(LevelUpManager::LEVEL_UP_SECONDS - 4.0 / 60);
  EXPECT_EQ(ShownView(), "LevelUpView") << "the level-up view stays 2.25 s";
  RunSeconds(2.0 / 60);
  ASSERT_EQ(ShownView(), "BonusView");
  EXPECT_EQ(Text("PopupText"), "LEVEL UP BONUS");
  ASSERT_EQ(ModelsUnder("BonusView/CharaReview"), 1u);
  const Object& model = *Part("BonusView/CharaReview").Children().front();
  EXPECT_EQ(model.Layer(), 5);
  EXPECT_EQ(model.Children().front()->Layer(), 5) << "the whole model is on the interface layer";
  EXPECT_NEAR(model.GetTransform().LocalEulerAngles().y, 270.0f, 1e-3f);
  // Tap returns false for a hidden button, so this checks the delay without answering the view.
  EXPECT_FALSE(Tap("BonusView/ButtonUse")) << "the buttons come 1.25 s after the model";
  RunSeconds(LevelUpManager::BUTTONS_DELAY);
  EXPECT_TRUE(Shown("BonusView/ButtonUse"));
  EXPECT_TRUE(Shown("BonusView/ButtonLater"));
  EXPECT_EQ(ShownView(), "BonusView") << "the chain waits for an answer";
}

TEST_F(LevelUpManagerTest, ACharacterThatCannotBeBuiltLeavesTheViewEmptyAndTheChainGoesOn) {
  UserData::SetCurrentLevel(1);
  UserData::SetCharaUnlockedIndex(1);  // unlocks the third character, which the fixture content lacks
  // With no special view to follow, the bonus view is the last one and its answer leads straight
  // to the ending.
  UserData::SetIsUnlockedAllSpecial(1);
  Build();
  sounds.clear();
  EndGame(true, 0);
  // Covers both waits in one run, with 0.1 s to spare so that the buttons are surely up.
  RunSeconds(LevelUpManager::LEVEL_UP_SECONDS + LevelUpManager::BUTTONS_DELAY + 0.1);
  ASSERT_EQ(ShownView(), "BonusView");
  EXPECT_EQ(ModelsUnder("BonusView/CharaReview"), 0u);
  // One for the level-up view and one for the bonus view.
  EXPECT_EQ(Heard(std::string(LevelUpManager::SE_LEVEL_UP)), 2) << "the sound plays without a model too";
  EXPECT_TRUE(_log.Contains("LevelUpManager: the character \"Prefabs/Chara/Char_D\" could not be placed"));
  ASSERT_TRUE(Tap("BonusView/ButtonUse"));
  // The choice is stored although no model was shown: index 1 was the highest unlocked before, and
  // Use selects the newly unlocked 2.
  EXPECT_EQ(UserData::CharaIndex(), 2);
  RunSeconds(LevelUpManager::ENDING_SECONDS + 0.05);
  EXPECT_TRUE(results->ActiveSelf());
}

TEST_F(LevelUpManagerTest, ASecondTapWhileTheOverlayFadesOpensTheResultsOnce) {
  UserData::SetCurrentLevel(1);
  UserData::SetCharaUnlockedIndex(0);
  // Makes the bonus view the last of the chain, so Later starts the fade this test taps into.
  UserData::SetIsUnlockedAllSpecial(1);
  Build();
  int endings = 0;
  // Counts how often the ending is announced; looking at the results object alone could not tell
  // one opening from two.
  game->OnShowEnding().Subscribe(*game, [&endings] { ++endings; });
  EndGame(true, 0);
  RunSeconds(LevelUpManager::LEVEL_UP_SECONDS + LevelUpManager::BUTTONS_DELAY + 0.1);
  ASSERT_TRUE(Tap("BonusView/ButtonLater"));
  RunSeconds(0.1);
  EXPECT_TRUE(Shown("BonusView/ButtonUse")) << "the view is still fading out";
  // The results of these two taps are ignored on purpose: whether or not a button still accepts a
  // tap during the fade, nothing may come of it.
  Tap("BonusView/ButtonUse");
  Tap("BonusView/ButtonLater");
  // Long enough for the fade to finish and for a second ending, if one had been started, to be
  // counted.
  RunSeconds(1.0);
  EXPECT_EQ(endings, 1);
  EXPECT_EQ(UserData::CharaIndex(), 0) << "a Use after Later selects nothing";
  EXPECT_FALSE(Find("UI/LevelUp").ActiveSelf());
}

}  // namespace
}  // namespace slugger
