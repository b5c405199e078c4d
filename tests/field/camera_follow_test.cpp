// The chase view: only a hit ball that has left the plate area moves the camera, it climbs with the ball
// and holds the peak, the view widens and the shadow set switches, the game manager's reset brings back the
// batting view, the recording's opening view; and the position shake's movements and end, and its absence
// with reduced motion.
#include "field/camera_follow.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "core/player_options.h"
#include "field/ball.h"
#include "field/camera_shake.h"
#include "game/game_fixture.h"
#include "platform/render/camera.h"
#include "platform/scene/transform.h"
#include "support/raise_as_owner.h"

namespace slugger {
namespace {

constexpr float EPS = 1e-4f;

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
  EXPECT_NEAR(actual.x, expected.x, EPS);
  EXPECT_NEAR(actual.y, expected.y, EPS);
  EXPECT_NEAR(actual.z, expected.z, EPS);
}

class CameraFollowTest : public testing_support::GameFixture {
 protected:
  static constexpr float OFFSET = 5.0f;

  // The rig with both cameras and both shadow sets, and a pitcher away from the origin carrying the ball,
  // whose own behaviour is switched off so the test places it and sets its state.
  void Build(bool withReferences = true) {
    BuildScene();
    Run().SetCameraOffset(OFFSET);
    Object& rigObject = _engine.CreateObject("CameraRig");
    follow = &rigObject.AddComponent<CameraFollow>();
    rig = &rigObject.GetTransform();
    if (withReferences) {
      cam1 = &_engine.CreateObject("Main Camera", &rigObject).AddComponent<Camera>();
      cam2 = &_engine.CreateObject("Second Camera", &rigObject).AddComponent<Camera>();
      bigShadow = &_engine.CreateObject("BigShadow");
      smallShadow = &_engine.CreateObject("SmallShadow");
      light = &_engine.CreateObject("Light");
      light->GetTransform().SetLocalEulerAngles({50.0f, 20.0f, 0.0f});
      follow->cam1 = cam1;
      follow->cam2 = cam2;
      follow->bigShadow = bigShadow;
      follow->smallShadow = smallShadow;
      follow->lightObject = light;
    }
    Object& pitcher = _engine.CreateObject("Pitcher");
    pitcher.GetTransform().SetPosition({0.0f, 2.0f, 30.0f});
    Object& ballObject = _engine.CreateObject("Ball", &pitcher);
    ball = &ballObject.AddComponent<Ball>();
    ball->SetEnabled(false);
    follow->currentBall = ball;
    RunFrames(1);
  }

  void PlaceBall(Ball::State state, const glm::vec3& local) {
    ball->state = state;
    ball->GetTransform().SetLocalPosition(local);
  }

  CameraFollow* follow = nullptr;
  Transform* rig = nullptr;
  Camera* cam1 = nullptr;
  Camera* cam2 = nullptr;
  Object* bigShadow = nullptr;
  Object* smallShadow = nullptr;
  Object* light = nullptr;
  Ball* ball = nullptr;
};

TEST_F(CameraFollowTest, OnlyAHitBallOutsideThePlateAreaMovesTheCamera) {
  Build();
  struct Case {
    Ball::State state;
    glm::vec3 local;
    bool chases;
  };
  const Case cases[] = {
      {Ball::State::Shoot, {0.0f, 40.0f, 60.0f}, false},  // pitched: never, wherever it is
      {Ball::State::Shoot, {-10.0f, 1.0f, -1.0f}, false}, {Ball::State::Stand, {0.0f, 40.0f, 60.0f}, false},
      {Ball::State::Hit, {0.0f, 3.0f, -1.0f}, false},     {Ball::State::Hit, {0.0f, 4.0f, -1.0f}, false},
      {Ball::State::Hit, {-3.0f, 1.0f, -1.0f}, false},    {Ball::State::Hit, {3.0f, 1.0f, -1.0f}, false},
      {Ball::State::Hit, {0.0f, 1.0f, 0.0f}, false},      {Ball::State::Hit, {0.0f, 4.1f, -1.0f}, true},
      {Ball::State::Hit, {-3.1f, 1.0f, -1.0f}, true},     {Ball::State::Hit, {3.1f, 1.0f, -1.0f}, true},
      {Ball::State::Hit, {0.0f, 1.0f, 0.1f}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "state " << Ball::StateName(c.state) << " at " << c.local.x << ", " << c.local.y
                                    << ", " << c.local.z);
    testing_support::RaiseAsOwner(game->OnResetViewGame());
    follow->currentBall = ball;
    PlaceBall(c.state, c.local);
    RunFrames(1);
    if (c.chases) {
      // The first chase frame takes the height from -999 to the ball's.
      EXPECT_FLOAT_EQ(follow->maxY, c.local.y);
      EXPECT_FLOAT_EQ(follow->posY, c.local.y);
      ExpectNear(rig->LocalPosition(), {c.local.x, c.local.y + 10.0f, c.local.z - 10.0f});
      ExpectNear(rig->LocalEulerAngles(), {60.0f, 0.0f, 0.0f});
      EXPECT_TRUE(bigShadow->ActiveSelf());
      EXPECT_FALSE(smallShadow->ActiveSelf());
      EXPECT_FLOAT_EQ(cam1->farClipPlane, 450.0f);
    } else {
      EXPECT_FLOAT_EQ(follow->maxY, CameraFollow::NO_HEIGHT);
      ExpectNear(rig->LocalPosition(), glm::vec3(0.0f));
      ExpectNear(rig->LocalEulerAngles(), glm::vec3(0.0f));
      EXPECT_FALSE(bigShadow->ActiveSelf());
      EXPECT_TRUE(smallShadow->ActiveSelf());
      EXPECT_FLOAT_EQ(cam1->farClipPlane, 210.0f);
      EXPECT_FLOAT_EQ(cam1->fieldOfView, OFFSET + 60.0f);
    }
  }
}

TEST_F(CameraFollowTest, ClimbsWithTheBallHoldsThePeakAndWidensTheView) {
  Build();
  testing_support::RaiseAsOwner(game->OnResetViewGame());
  follow->currentBall = ball;
  float fov = cam1->fieldOfView;
  ASSERT_FLOAT_EQ(fov, OFFSET + 60.0f);
  // Up to 40 and down to 20 while flying on; the camera stays at 50, following x and z.
  const float heights[] = {10.0f, 25.0f, 40.0f, 35.0f, 20.0f};
  float z = 5.0f;
  for (float y : heights) {
    z += 10.0f;
    PlaceBall(Ball::State::Hit, {2.0f, y, z});
    RunFrames(1);
    fov += (OFFSET + 70.0f - fov) * (0.5f / 60.0f);
    EXPECT_NEAR(cam1->fieldOfView, fov, EPS);
    EXPECT_FLOAT_EQ(cam2->fieldOfView, cam1->fieldOfView);
  }
  EXPECT_FLOAT_EQ(follow->maxY, 40.0f);
  ExpectNear(rig->LocalPosition(), {2.0f, 50.0f, z - 10.0f});

  // Judged, the ball keeps the chase view where it stopped until the reset.
  ball->state = Ball::State::Finished;
  RunFrames(3);
  ExpectNear(rig->LocalPosition(), {2.0f, 50.0f, z - 10.0f});
}

TEST_F(CameraFollowTest, TheResetEventBringsBackTheBattingView) {
  Build();
  testing_support::RaiseAsOwner(game->OnResetViewGame());
  follow->currentBall = ball;
  PlaceBall(Ball::State::Hit, {0.0f, 30.0f, 40.0f});
  RunFrames(30);
  ASSERT_GT(cam1->fieldOfView, OFFSET + 60.0f);

  testing_support::RaiseAsOwner(game->OnResetViewGame());
  EXPECT_EQ(follow->currentBall.Get(), nullptr);
  EXPECT_FLOAT_EQ(follow->posY, 0.0f);
  EXPECT_FLOAT_EQ(follow->maxY, -999.0f);
  EXPECT_FLOAT_EQ(cam1->fieldOfView, OFFSET + 60.0f);
  EXPECT_FLOAT_EQ(cam2->fieldOfView, OFFSET + 60.0f);
  EXPECT_FLOAT_EQ(cam1->farClipPlane, 210.0f);
  ExpectNear(rig->LocalPosition(), glm::vec3(0.0f));
  ExpectNear(rig->LocalEulerAngles(), glm::vec3(0.0f));
  EXPECT_FALSE(bigShadow->ActiveSelf());
  EXPECT_TRUE(smallShadow->ActiveSelf());

  // The old ball, still flying, no longer moves the camera.
  RunFrames(2);
  ExpectNear(rig->LocalPosition(), glm::vec3(0.0f));
}

TEST_F(CameraFollowTest, EmptyReferencesAndADestroyedBallAreSkipped) {
  Build(false);
  PlaceBall(Ball::State::Hit, {0.0f, 12.0f, 20.0f});
  RunFrames(1);
  ExpectNear(rig->LocalPosition(), {0.0f, 22.0f, 10.0f});
  testing_support::RaiseAsOwner(game->OnResetViewGame());
  ExpectNear(rig->LocalPosition(), glm::vec3(0.0f));

  follow->currentBall = ball;
  _engine.Destroy(ball->GetObject());
  RunFrames(2);
  ExpectNear(rig->LocalPosition(), glm::vec3(0.0f));
}

TEST_F(CameraFollowTest, VideoModeOpensBehindThePitcherAndTurnsBackAtTheGameStart) {
  BuildScene();
  Run().SetIsVideoMode(true);
  Object& rigObject = _engine.CreateObject("CameraRig");
  follow = &rigObject.AddComponent<CameraFollow>();
  light = &_engine.CreateObject("Light");
  light->GetTransform().SetLocalEulerAngles({50.0f, 20.0f, 0.0f});
  follow->lightObject = light;
  RunFrames(1);
  ExpectNear(rigObject.GetTransform().LocalPosition(), {-0.52f, -0.75f, -37.0f});
  ExpectNear(rigObject.GetTransform().LocalEulerAngles(), {0.0f, 180.0f, 0.0f});
  ExpectNear(light->GetTransform().LocalEulerAngles(), {50.0f, 180.0f, 0.0f});

  testing_support::RaiseAsOwner(game->OnGameStart(), true);
  ExpectNear(rigObject.GetTransform().LocalPosition(), glm::vec3(0.0f));
  ExpectNear(rigObject.GetTransform().LocalEulerAngles(), glm::vec3(0.0f));
  ExpectNear(light->GetTransform().LocalEulerAngles(), {50.0f, 350.0f, 0.0f});
  Run().SetIsVideoMode(false);
}

class CameraShakeTest : public testing_support::GameFixture {
 protected:
  static constexpr glm::vec3 REST{1.0f, 2.0f, 3.0f};

  CameraShakeTest() {
    Object& object = _engine.CreateObject("Shaken");
    object.GetTransform().SetLocalPosition(REST);
    shake = &object.AddComponent<CameraShake>();
    RunFrames(1);
  }

  // Runs the shake to its end (at most two seconds) and returns the x offsets it stood still at.
  std::vector<float> RunToEnd() {
    std::vector<float> rests;
    glm::vec3 last = Position();
    for (int i = 0; i < 120 && shake->IsShaking(); ++i) {
      RunFrames(1);
      const glm::vec3 now = Position();
      maxOffset = std::max({maxOffset, std::fabs(now.x - REST.x), std::fabs(now.y - REST.y)});
      if (now == last && (rests.empty() || rests.back() != now.x - REST.x)) rests.push_back(now.x - REST.x);
      last = now;
    }
    return rests;
  }
  glm::vec3 Position() const { return shake->GetTransform().LocalPosition(); }

  CameraShake* shake = nullptr;
  float maxOffset = 0.0f;
};

TEST_F(CameraShakeTest, ShrinksRoundByRoundAndEndsWhereItStarted) {
  shake->ShakeMe();
  EXPECT_FLOAT_EQ(shake->wait, 0.05f);
  const std::vector<float> rests = RunToEnd();
  ASSERT_FALSE(shake->IsShaking());
  ExpectNear(Position(), REST);
  EXPECT_NEAR(maxOffset, 1.5f * 0.15f, EPS);
  // s = 0.15 for the first three, then rounds at 0.1 and 0.05, and a final one near zero.
  const std::vector<float> expected = {0.15f, -0.1875f, 0.225f, -0.1f, 0.1f, 0.0f, -0.05f, 0.05f, 0.0f};
  ASSERT_GE(rests.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(rests[i], expected[i], EPS) << "movement " << i;
  float left = 0.15f;
  for (int i = 0; i < 4; ++i) left -= 0.05f;
  EXPECT_FLOAT_EQ(shake->shakeValue, left);

  // A second shake starts from what the first left (a mirrored opening of 0.05) and stops after its
  // opening three, yet comes back to the rest position.
  maxOffset = 0.0f;
  shake->ShakeMe();
  RunToEnd();
  EXPECT_FALSE(shake->IsShaking());
  ExpectNear(Position(), REST);
  EXPECT_NEAR(maxOffset, 1.5f * std::fabs(left), EPS);
}

TEST_F(CameraShakeTest, AnAmplitudeUsedUpAtOnceStillEndsAtTheRestPosition) {
  shake->shakeValue = 0.05f;
  shake->ShakeMe();
  RunToEnd();
  EXPECT_FALSE(shake->IsShaking());
  ExpectNear(Position(), REST);
}

TEST_F(CameraShakeTest, AShakeAskedForMidWayStillEndsAtTheRestPosition) {
  shake->ShakeMe();
  RunFrames(4);
  ASSERT_NE(Position(), REST);
  shake->ShakeMe();
  EXPECT_EQ(shake->originalPos, REST);
  RunToEnd();
  EXPECT_FALSE(shake->IsShaking());
  ExpectNear(Position(), REST);
}

TEST_F(CameraShakeTest, WithReducedMotionTheObjectHoldsStillAndARunningShakeEndsAtRest) {
  PlayerOptions::SetReducedMotion(true);
  shake->ShakeMe();
  EXPECT_FALSE(shake->IsShaking());
  RunToEnd();
  RunFrames(30);
  EXPECT_EQ(maxOffset, 0.0f);
  EXPECT_FLOAT_EQ(shake->shakeValue, 0.15f);  // a shake that never ran uses up nothing

  // Turned on mid-shake, the option stops it at once with the object back in its place.
  PlayerOptions::SetReducedMotion(false);
  shake->ShakeMe();
  RunFrames(4);
  ASSERT_NE(Position(), REST);
  PlayerOptions::SetReducedMotion(true);
  EXPECT_FALSE(shake->IsShaking());
  EXPECT_EQ(Position(), REST);
  RunFrames(10);
  EXPECT_EQ(Position(), REST);
}

}  // namespace
}  // namespace slugger
