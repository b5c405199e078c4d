// The versus intro as the game's content lays it out: the pictures it puts up (the pitcher through the
// artwork name table, the player's character as it changes on the title, a missing picture leaving the
// old one), nothing shown before the game starts, the timed steps with their sounds, and its end: gone on
// a plain game, the drink offer on a drink game.
#include <gtest/gtest.h>

#include <string>

#include "screens/start_frame_fixture.h"
#include "support/sounding.h"

namespace slugger::testing_support {
namespace {

class StartFrameTest : public StartFrameFixture {};

constexpr const char* ENEMY = "EnemySide/EnemyTexture";
constexpr const char* PLAYER = "PlayerSide/PlayerTexture";

TEST_F(StartFrameTest, ThePitcherPictureIsNamedThroughTheArtworkTable) {
  struct Case {
    int enemyIdx;
    std::string address;
  };
  for (const Case& c : {Case{1, "Assets/SpriteForUI/StartEnemy/vs_enemy_1.png"},
                        Case{4, "Assets/SpriteForUI/StartEnemy/vs_enemy_9.png"},
                        Case{5, "Assets/SpriteForUI/StartEnemy/vs_enemy_4.png"}, Case{0, ""}, Case{10, ""}}) {
    SCOPED_TRACE(c.enemyIdx);
    EXPECT_EQ(StartFrame::EnemyPictureAddress(c.enemyIdx), c.address);
  }
  EXPECT_TRUE(_log.Contains("StartFrame: no pitcher 10 in the table"));

  UserData::SetCurrentLevel(9);  // the fourth pitcher
  ASSERT_EQ(Run().GetEnemyIdx(), 4);
  Build();
  EXPECT_EQ(Picture(ENEMY), "Assets/SpriteForUI/StartEnemy/vs_enemy_9.png");
  EXPECT_EQ(Picture(PLAYER), "Assets/SpriteForUI/StartChara/vs_player_0.png");
}

TEST_F(StartFrameTest, ChoosingACharacterOnTheTitleReplacesThePlayerPicture) {
  Build();
  UserData::SetCharaIndex(3);
  EXPECT_EQ(Picture(PLAYER), "Assets/SpriteForUI/StartChara/vs_player_3.png");
  UserData::SetCharaIndex(5);  // a picture the content does not have
  EXPECT_EQ(Picture(PLAYER), "Assets/SpriteForUI/StartChara/vs_player_3.png") << "the old picture stays";
  EXPECT_TRUE(_log.Contains("StartFrame: the picture \"Assets/SpriteForUI/StartChara/vs_player_5.png\" is not there"));
}

TEST_F(StartFrameTest, AMissingPictureAtTheStartLeavesThePictureOff) {
  UserData::SetCharaIndex(7);
  UserData::SetCurrentLevel(4);  // pitcher 2, whose picture the content does not have
  Build();
  EXPECT_EQ(Picture(PLAYER), "(off)");
  EXPECT_EQ(Picture(ENEMY), "(off)");
}

TEST_F(StartFrameTest, NothingShowsUntilTheGameStartsThenTheStepsRunWithTheirSounds) {
  Build();
  RunSeconds(3.0);
  EXPECT_FALSE(Shown("UI/StartFrame/Banner"));
  EXPECT_FALSE(Shown("UI/StartFrame/Backdrop"));

  const double slide = Find("UI/StartFrame/Banner").GetComponent<TweenPosition>()->duration;
  const double pop = Find("UI/StartFrame/Banner/Versus").GetComponent<Tweener>()->duration;
  Play();
  EXPECT_TRUE(IsSounding("start"));
  EXPECT_TRUE(Shown("UI/StartFrame/Banner"));
  EXPECT_TRUE(Shown("UI/StartFrame/Backdrop"));
  RunSeconds(slide + pop / 2);
  const float popped = Find("UI/StartFrame/Banner/Versus").GetTransform().LocalScale().x;
  EXPECT_GT(popped, 0.0f) << "the VS pops once the banner is in";
  EXPECT_NEAR(Find("UI/StartFrame/Banner").GetTransform().LocalPosition().x, 0.0f, 1e-3f);
  RunSeconds(pop / 2 + StartFrame::POP_HOLD - 2.0 / 60);
  EXPECT_FALSE(IsSounding("Fighting"));
  RunSeconds(3.0 / 60);
  EXPECT_TRUE(IsSounding("Fighting"));

  RunSeconds(IntroSeconds() - slide - pop - StartFrame::POP_HOLD - 2.0 / 60);
  ASSERT_NE(_engine.Find("UI/StartFrame"), nullptr) << "not gone before its last wait ends";
  RunSeconds(2.0 / 60);
  EXPECT_EQ(_engine.Find("UI/StartFrame"), nullptr) << "a plain game: the intro is gone";
  EXPECT_FALSE(Shown("UI/PowerUp"));
}

TEST_F(StartFrameTest, TheIntroEndsInTheDrinkOfferExactlyOnDrinkGames) {
  struct Case {
    int playCount;
    int interval;
    bool offered;
  };
  // With interval 5 the fifth game (four played) offers the drink, the sixth does not.
  for (const Case& c : {Case{4, 5, true}, Case{5, 5, false}, Case{9, 5, true}, Case{0, 0, false}, Case{2, -1, true}}) {
    SCOPED_TRACE(testing::Message() << "play count " << c.playCount << ", interval " << c.interval);
    UserData::SetPlayCount(c.playCount);
    Run().SetTimeShowPowerDriking(c.interval);
    Build();
    PlayThroughIntro();
    EXPECT_EQ(_engine.Find("UI/StartFrame"), nullptr);
    EXPECT_EQ(Shown("UI/PowerUp"), c.offered);
    EXPECT_EQ(offer != nullptr && Shown("UI/PowerUp/Panel/ButtonUse"), c.offered);
    _engine.Destroy(Find("UI"));
    _engine.Destroy(Find("Field"));
    DestroyScene();
  }
}

TEST_F(StartFrameTest, ADrinkGameWithoutItsOfferStartsWithoutTheDrink) {
  UserData::SetPlayCount(4);
  Build();
  intro->powerUpQuest = nullptr;
  PlayThroughIntro();
  EXPECT_TRUE(_log.Contains("StartFrame: no powerUpQuest to offer the drink; the game starts without it"));
  EXPECT_EQ(Run().PowerScale(), 1.0f);
  RunSeconds(2.5);
  EXPECT_NE(ThrownBall(), nullptr) << "the pitcher did not wait for an offer that is not there";
}

TEST_F(StartFrameTest, InRecordingModeTheOfferWaitsTwoSecondsMore) {
  UserData::SetPlayCount(4);
  Run().SetIsVideoMode(true);
  Build();
  PlayThroughIntro();
  EXPECT_FALSE(Shown("UI/PowerUp"));
  RunSeconds(StartFrame::VIDEO_MODE_OFFER_DELAY);
  EXPECT_TRUE(Shown("UI/PowerUp"));
  Run().SetIsVideoMode(false);
}

}  // namespace
}  // namespace slugger::testing_support
