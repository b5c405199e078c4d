// The pitcher's rhythm: the 2.18 s from Pitching(0) to a ball in motion, the balls-left count dropping
// then, the reset that throws again, the drink game that waits for the offer, and the throws refused
// outside Playing. The fixture ball flies unmet past the plate and is judged a strike by itself.
#include <gtest/gtest.h>

#include "field/ball.h"
#include "field/camera_follow.h"
#include "field/pitcher.h"
#include "game/game_fixture.h"
#include "platform/log/log.h"
#include "platform/physics/physics_components.h"
#include "platform/scene/transform.h"
#include "support/sounding.h"

namespace slugger::testing_support {
namespace {

class PitcherTest : public GameFixture {
 protected:
  PitcherTest() {
    RegisterPhysicsComponents(ComponentRegistry::Instance());
  }

  // The scene with a pitcher (and a follow camera) after the game manager; the first frame starts it.
  void BuildField() {
    BuildScene();
    Object& cameraObject = _engine.CreateObject("CameraRig");
    camera = &cameraObject.AddComponent<CameraFollow>();
    Object& object = _engine.CreateObject("Pitcher");
    pitcher = &object.AddComponent<Pitcher>();
    pitcher->orginalBall = "Prefabs/Field/PitchBall";
    pitcher->cameraFollow = camera;
    RunFrames(1);
  }

  // The pitcher's active ball, or null.
  Ball* ActiveBall() {
    Ball* ball = pitcher->ball.Get();
    return ball != nullptr && ball->GetObject().ActiveSelf() ? ball : nullptr;
  }

  // Frames until the pitcher's ball is active, at most `limit`; -1 if it never is.
  int FramesToFlight(int limit) {
    for (int frame = 1; frame <= limit; ++frame) {
      RunFrames(1);
      if (ActiveBall() != nullptr) return frame;
    }
    return -1;
  }

  CameraFollow* camera = nullptr;
  Pitcher* pitcher = nullptr;
};

TEST_F(PitcherTest, ModelIsPlacedAtItsDefaultPlacementInIdle) {
  BuildField();
  Object* model = pitcher->Model();
  ASSERT_NE(model, nullptr);
  EXPECT_EQ(model->Name(), "Enemy01");
  EXPECT_EQ(model->Parent(), &pitcher->GetObject());
  const Transform& transform = model->GetTransform();
  EXPECT_EQ(transform.LocalPosition(), glm::vec3(0.0f));
  EXPECT_NEAR(transform.LocalEulerAngles().y, 270.0f, 1e-3f);
  EXPECT_EQ(transform.LocalScale(), glm::vec3(0.475f));
}

TEST_F(PitcherTest, BallLeavesAfter218SecondsAndTheCountDropsThen) {
  BuildField();
  Play();
  RunFrames(120);  // the 2 s game start delay: OnGameStart calls Pitching(0)
  ASSERT_EQ(Run().ActiveBall(), 5);
  const int frames = FramesToFlight(200);
  // 2.18 s is 130.8 frames: the ball moves on frame 131 (one frame of rounding allowed).
  EXPECT_NEAR(frames, 131, 1);
  EXPECT_EQ(Run().ActiveBall(), 4) << "counted when it moves";
  EXPECT_TRUE(IsSounding("SE_Throw"));
  EXPECT_EQ(camera->currentBall.Get(), pitcher->ball.Get());
  EXPECT_EQ(pitcher->ball->GetObject().Parent(), &pitcher->GetObject());
}

TEST_F(PitcherTest, NothingIsThrownOutsidePlaying) {
  BuildField();
  pitcher->Pitching(0.0f);  // Waiting
  RunFrames(200);
  EXPECT_EQ(pitcher->ball.Get(), nullptr);
  game->End(false, 0.0f);  // Ending
  pitcher->Pitching(0.0f);
  RunFrames(200);
  EXPECT_EQ(pitcher->ball.Get(), nullptr);
  EXPECT_EQ(Run().ActiveBall(), 5);
}

TEST_F(PitcherTest, ResetDestroysTheLiveBallUnjudgedAndThrowsAgain) {
  BuildField();
  Play();
  RunFrames(120);
  ASSERT_GT(FramesToFlight(200), 0);
  Ball* first = pitcher->ball.Get();
  const Ref<Ball> watched = first;
  RunFrames(5);
  ASSERT_EQ(first->state, Ball::State::Shoot);
  pitcher->Reset();
  RunFrames(1);
  EXPECT_FALSE(watched) << "destroyed at once";
  EXPECT_TRUE(game->ScoreList.empty()) << "no result for it";
  EXPECT_NEAR(FramesToFlight(200), 131, 1);
}

TEST_F(PitcherTest, UnmetBallsLoopToTheEndOfTheGame) {
  BuildField();
  Play();
  RunFrames(120 + 5 * 340);  // each ball: the throw, its flight past the plate, the 2 s reset delay
  EXPECT_EQ(game->State, GameManager::GameState::Ending);
  EXPECT_EQ(game->ScoreList, (std::vector<int>{0, 0, 0, 0, 0}));
  EXPECT_EQ(Run().ActiveBall(), 0);
}

TEST_F(PitcherTest, DrinkGameWaitsForTheOfferWhateverTheChoice) {
  UserData::SetPlayCount(4);  // the coming game is the 5th
  BuildField();
  Play();
  RunFrames(120 + 200);
  EXPECT_EQ(pitcher->ball.Get(), nullptr) << "the game start throws nothing in a drink game";
  pitcher->GameStart(true);  // the argument changes nothing
  EXPECT_NEAR(FramesToFlight(200), 131, 1);
}

TEST_F(PitcherTest, MissingModelIsLoggedAndThrowsStillCome) {
  UserData::SetCurrentLevel(5);  // pitcher 2: no such template among the fixtures
  Log::Capture log;
  BuildField();
  EXPECT_EQ(pitcher->Model(), nullptr);
  EXPECT_TRUE(log.Contains("Prefabs/Enemy/enemy02"));
  Play();
  RunFrames(120);
  EXPECT_NEAR(FramesToFlight(200), 131, 1);
}

}  // namespace
}  // namespace slugger::testing_support
