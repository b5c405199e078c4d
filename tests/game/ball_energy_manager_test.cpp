// The balls-left and energy panel: shown 2 s into a game, icons per pitch, the energy number, the floating
// notice's text, colour, place and direction, and the slide-out at the end.
#include "game/ball_energy_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/define.h"
#include "game/game_fixture.h"
#include "platform/scene/transform.h"
#include "platform/ui/tween_alpha.h"

namespace slugger {
namespace {

using testing_support::GameFixture;

class BallEnergyManagerTest : public GameFixture {
 protected:
  // Builds the scene and plays until the panel has shown and run its first-active step.
  void ShowPanel() {
    BuildScene();
    Play();
    RunFrames(121);
    ASSERT_TRUE(panel->GetObject().ActiveSelf());
  }

  std::vector<std::string> Icons() {
    std::vector<std::string> icons;
    for (const Ref<Sprite>& icon : panel->BallList) {
      icons.push_back(icon->GetObject().ActiveSelf() ? icon->spriteName : "-");
    }
    return icons;
  }
};

TEST_F(BallEnergyManagerTest, IconsLightTheBallsStillToCome) {
  ShowPanel();
  EXPECT_EQ(panel->notifyY, -20.0f) << "the notice's resting height is its label's";
  EXPECT_EQ(panel->EnergyNotifyText->Text(), "");
  // Two pitches thrown of five: icons 0 to 2 on, 3 and 4 off, the sixth not part of the game.
  game->UpdateActiveBall(3);
  EXPECT_EQ(Icons(), (std::vector<std::string>{"icon_ball_on", "icon_ball_on", "icon_ball_on", "icon_ball_off",
                                               "icon_ball_off", "-"}));
}

TEST_F(BallEnergyManagerTest, EnergyNoticesShowGainsAndLossesInPlace) {
  ShowPanel();
  struct Case {
    float energy;  // the energy after the ball, already shown
    float change;
    const char* text;
    const char* color;
    float x;
    float dy;
  };
  const std::vector<Case> cases = {
      {6.1f, 6.1f, "+61", "FFFF00", -10.0f, 25.0f},     // a home run's gain
      {0.5f, -2.25f, "-22", "00FFFF", -35.0f, -25.0f},  // 22.5 goes to the even 22
      {1.5f, 0.35f, "+4", "FFFF00", -10.0f, 25.0f},     // 3.5 goes to the even 4
      {10.0f, 1.0f, "+10", "FFFF00", 15.0f, 25.0f},
      {9.95f, 1.0f, "+10", "FFFF00", 15.0f, 25.0f},  // 99.5 is already three digits' place
      {0.9f, -1.0f, "-10", "00FFFF", -35.0f, -25.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text + std::string(" at ") + std::to_string(c.energy));
    Run().SetEnergyInGame(c.energy);
    panel->ShowPowNotify(c.change);
    Label& notice = *panel->EnergyNotifyText;
    EXPECT_EQ(notice.Text(), c.text);
    EXPECT_EQ(notice.color, Define::HexToColor(c.color));
    EXPECT_EQ(notice.GetTransform().LocalPosition(), glm::vec3(c.x, -20.0f, 0.0f));
    RunFrames(60);  // past the 0.85 s of the movement and the fade
    EXPECT_EQ(notice.GetTransform().LocalPosition(), glm::vec3(c.x, -20.0f + c.dy, 0.0f));
    EXPECT_EQ(notice.Alpha(), 0.0f);
  }
  Run().SetEnergyInGame(6.1f);
  panel->UpdateEnergy(Run().EnergyInGame());
  EXPECT_EQ(panel->EnergyText->Text(), "61");
}

TEST_F(BallEnergyManagerTest, ANewNoticeRestartsFromItsRestingPlace) {
  ShowPanel();
  panel->ShowPowNotify(2.0f);
  RunFrames(20);
  ASSERT_GT(panel->EnergyNotifyText->GetTransform().LocalPosition().y, -20.0f);
  panel->ShowPowNotify(-1.0f);
  EXPECT_EQ(panel->EnergyNotifyText->GetTransform().LocalPosition().y, -20.0f);
  EXPECT_EQ(panel->EnergyNotifyText->Alpha(), 1.0f);
  RunFrames(60);
  EXPECT_EQ(panel->EnergyNotifyText->GetTransform().LocalPosition().y, -45.0f);
}

TEST_F(BallEnergyManagerTest, ThePanelSlidesAwayAfterTheGameEnds) {
  struct Case {
    GameManager::ResultType last;
    int framesShown;  // the wait, then the 0.5 s slide
  };
  for (const Case& c :
       {Case{GameManager::ResultType::Normal, 90 + 30}, Case{GameManager::ResultType::HomeRun, 120 + 30}}) {
    SCOPED_TRACE(GameManager::ResultTypeName(c.last));
    ShowPanel();
    game->UpdateResultType(c.last, 0.0f);
    game->End(true, 2.0f);
    RunFrames(c.framesShown - 1);
    EXPECT_TRUE(panel->GetObject().ActiveSelf());
    RunFrames(2);
    EXPECT_FALSE(panel->GetObject().ActiveSelf());
    DestroyScene();
  }
}

}  // namespace
}  // namespace slugger
