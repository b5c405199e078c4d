// The power-up drink offer laid out as the game's content has it, opening as a drink game's versus intro
// ends: the video button straight away and the decline button a second later, the power the drink
// gives (and does not give twice on a retried game), the batter and the pitcher held until the offer
// closes, and a failed video that starts the game without the drink.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "screens/play_button_components.h"
#include "screens/start_frame_fixture.h"
#include "support/sounding.h"

namespace slugger::testing_support {
namespace {

constexpr const char* OFFER = "UI/PowerUp/Panel/";

class PowerUpQuestTest : public StartFrameFixture {
 protected:
  // A drink game (the fifth) at `powerLevel`, up to the offer's opening.
  void OpenOffer(int powerLevel = 1) {
    UserData::SetPlayCount(4);
    UserData::SetPowerLevel(powerLevel);
    Build();
    PlayThroughIntro();
    ASSERT_TRUE(Shown("UI/PowerUp"));
  }
  // The video button tapped and the video's outcome delivered by the native side.
  void WatchVideo(bool watched) {
    ASSERT_TRUE(Deliver("FinishLoadRewardVideo"));
    Click(std::string(OFFER) + "ButtonUse");
    ASSERT_TRUE(Deliver("FinishedPlayingMovieAd", watched ? "true" : "false"));
  }
  // The closing fade, after which the batter and the pitcher start.
  void RunClose() { RunSeconds(PowerUpQuest::CLOSE_SECONDS + 1.0 / 60); }
};

TEST_F(PowerUpQuestTest, TheVideoButtonShowsAtOnceAndTheDeclineButtonOnlyAfterASecond) {
  OpenOffer();
  EXPECT_TRUE(IsSounding("powerupdrink_popup"));
  EXPECT_TRUE(Shown(std::string(OFFER) + "ButtonUse"));
  EXPECT_FALSE(Shown(std::string(OFFER) + "ButtonLater"));
  EXPECT_EQ(Find(std::string(OFFER) + "LevelUpValueText").GetComponent<Label>()->Text(), "POWER +50%");
  RunSeconds(PowerUpQuest::LATER_DELAY - 3.0 / 60);
  EXPECT_FALSE(Shown(std::string(OFFER) + "ButtonLater")) << "no decline during the first second";
  RunSeconds(4.0 / 60);
  EXPECT_TRUE(Shown(std::string(OFFER) + "ButtonLater"));
}

// The open offer sits between the play screen's rows: the retry and home buttons, faded in by now, stay
// clear above it and the balls-and-energy panel clear below it, so neither pokes out behind its edges.
TEST_F(PowerUpQuestTest, TheOpenOfferLeavesThePlayButtonsAndTheEnergyPanelClear) {
  RegisterPlayButtonComponents(ComponentRegistry::Instance());
  UserData::SetPlayCount(4);
  Build();
  ASSERT_NE(_uiLoader.Instantiate(_engine, "UI/PlayHud", &Find("UI")), nullptr);
  PlayThroughIntro();
  ASSERT_TRUE(Shown("UI/PowerUp"));
  RunSeconds(2.0);  // the offer popped in and the buttons faded in behind it
  std::vector<Widget::Rect> offer;
  for (const char* part : {"Back", "TitleRibbon"})
    offer.push_back(Find(std::string(OFFER) + part).GetComponent<Sprite>()->RootRect());
  for (const char* other : {"UI/PlayHud/PlayButtons/ButtonRetry", "UI/PlayHud/PlayButtons/ButtonHome",
                            "UI/PlayHud/Bottom/BallEnergy/Back"}) {
    const Widget::Rect rect = Find(other).GetComponent<Sprite>()->RootRect();
    for (const Widget::Rect& part : offer) {
      const bool apart =
          part.min.x > rect.max.x || part.max.x < rect.min.x || part.min.y > rect.max.y || part.max.y < rect.min.y;
      EXPECT_TRUE(apart) << other << " pokes out behind the offer";
    }
  }
}

TEST_F(PowerUpQuestTest, TheDrinkRaisesThePowerByHalfAndGivesHalfALevelAtPowerZero) {
  struct Case {
    int powerLevel;
    float before;
    float after;
  };
  for (const Case& c : {Case{1, 0.0f, 0.2f}, Case{4, 1.2f, 1.8f}}) {
    SCOPED_TRACE(c.powerLevel);
    Run().SetPowerScale(1.0f);
    OpenOffer(c.powerLevel);
    EXPECT_FLOAT_EQ(Run().Power(), c.before);
    WatchVideo(true);
    EXPECT_FLOAT_EQ(Run().Power(), c.after);
    EXPECT_FLOAT_EQ(Run().PowerScale(), PowerUpQuest::DRINK_SCALE);
    EXPECT_TRUE(_log.Contains("# Video Ad finished - PowerUpButtonUse - isComplete : True"));
    RunClose();
    EXPECT_EQ(_engine.Find("UI/PowerUp"), nullptr) << "the offer is gone once closed";
    EXPECT_EQ(player->playerState, Player::State::Prepare);
    EXPECT_TRUE(aura->ActiveSelf()) << "the batter shows the drink's aura";
    _engine.Destroy(Find("UI"));
    _engine.Destroy(Find("Field"));
    DestroyScene();
  }
}

TEST_F(PowerUpQuestTest, ARetriedGameKeepsTheDrinkAndTakingItAgainDoesNotCompound) {
  // The first try took the drink; Retry reset the game's values, which applies PowerScale again.
  UserData::SetPowerLevel(4);
  Run().SetPowerScale(PowerUpQuest::DRINK_SCALE);
  OpenOffer(4);
  ASSERT_FLOAT_EQ(Run().Power(), 1.8f) << "GameStart's reset keeps the drink";
  WatchVideo(true);
  EXPECT_FLOAT_EQ(Run().Power(), 1.8f) << "not 2.7";
  EXPECT_FLOAT_EQ(Run().PowerScale(), PowerUpQuest::DRINK_SCALE);
}

TEST_F(PowerUpQuestTest, PitchingStartsOnlyWhenTheOfferClosesHoweverLongThePlayerWaits) {
  OpenOffer();
  RunSeconds(30.0);
  EXPECT_EQ(pitcher->ball.Get(), nullptr) << "no ball while the offer is open";
  EXPECT_EQ(player->playerState, Player::State::Waiting);
  EXPECT_EQ(Run().ActiveBall(), 5);
  Click(std::string(OFFER) + "ButtonLater");
  Click(std::string(OFFER) + "ButtonLater");  // a second tap during the fade changes nothing
  EXPECT_FLOAT_EQ(Run().Power(), 0.0f);
  RunClose();
  EXPECT_EQ(player->playerState, Player::State::Prepare);
  EXPECT_FALSE(aura->ActiveSelf()) << "declined: no aura";
  RunSeconds(Pitcher::PITCH_REST + Pitcher::THROW_MOTION + Pitcher::RELEASE_TO_FLIGHT + 2.0 / 60);
  EXPECT_NE(ThrownBall(), nullptr);
  EXPECT_EQ(Run().ActiveBall(), 4) << "one throw, not one per tap";
}

TEST_F(PowerUpQuestTest, AFailedVideoStartsTheGameWithoutTheDrink) {
  OpenOffer(4);
  WatchVideo(false);
  EXPECT_TRUE(_log.Contains("# Video Ad finished - PowerUpButtonUse - isComplete : False"));
  EXPECT_FLOAT_EQ(Run().Power(), 1.2f);
  EXPECT_FLOAT_EQ(Run().PowerScale(), 1.0f);
  RunClose();
  EXPECT_EQ(player->playerState, Player::State::Prepare);
  EXPECT_FALSE(aura->ActiveSelf());
  EXPECT_EQ(_engine.Find("UI/PowerUp"), nullptr);
}

TEST_F(PowerUpQuestTest, AVideoOutcomeAfterTheDeclineGivesNoDrink) {
  OpenOffer(4);
  ASSERT_TRUE(Deliver("FinishLoadRewardVideo"));
  Click(std::string(OFFER) + "ButtonUse");
  RunSeconds(PowerUpQuest::LATER_DELAY + 1.0 / 60);
  Click(std::string(OFFER) + "ButtonLater");
  ASSERT_TRUE(Deliver("FinishedPlayingMovieAd", "true"));
  EXPECT_FLOAT_EQ(Run().Power(), 1.2f) << "the offer was already closing without the drink";
  RunClose();
  EXPECT_FALSE(aura->ActiveSelf());
}

}  // namespace
}  // namespace slugger::testing_support
