// The ball over the real city: a home run asks for the cells ahead of it on every 30th frame and pool
// blocks of the generated patterns stand in them, with no object created during the flight; the hit's
// sound tells a home run from a plain hit; a block the ball touches sounds and judges nothing, the blocks
// near the ball are released on every 20th frame, and a ball left lying on a roof is still judged.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/engine_systems.h"
#include "field/ball_fixture.h"
#include "field/building_manager.h"
#include "platform/assets/resources.h"
#include "platform/log/log.h"
#include "platform/physics/physics_components.h"
#include "platform/render/render_components.h"
#include "platform/scene/scene_loader.h"
#include "platform/text/text_format.h"
#include "services/audio_name.h"
#include "services/se_manager.h"

namespace slugger {
namespace {

using Result = GameManager::ResultType;
using Cell = BuildingManager::Cell;

class BallCityTest : public testing_support::BallFixture {
 protected:
  BallCityTest() {
    // The game's clips, through the silent backend that still tracks what plays.
    InstallSystems(_engine);
    RegisterPhysicsComponents(ComponentRegistry::Instance());
    RegisterRenderComponents(ComponentRegistry::Instance());
    // The pool as the manager's loading chain leaves it (the chain itself is covered with small fixture
    // patterns), made of the generated patterns: parked, hidden, every pattern in turn. The manager's
    // object stays inactive so that its own chain does not add the fixture's patterns to the pool.
    Object& managerObject = _engine.CreateObject("BuildingManager");
    managerObject.SetActive(false);
    city = &managerObject.AddComponent<BuildingManager>();
    for (int i = 0; i < BuildingManager::POOL_SIZE; ++i) {
      const int pattern = i % BuildingManager::PATTERN_COUNT + 1;
      Object* block = _cityLoader.Instantiate(_engine, FormatText(BuildingManager::PATTERN_ADDRESS_FORMAT, pattern));
      EXPECT_NE(block, nullptr) << pattern;
      if (block == nullptr) continue;
      city->AddToPool(*block, FormatText(BuildingManager::PATTERN_ADDRESS_FORMAT, pattern));
    }
    RunFrames(1);
  }

  Ball& CityBall(const glm::vec3& position) {
    Ball& ball = MakeBall(position);
    ball.buildingManager = city;
    return ball;
  }

  std::vector<std::string> Sounding() const {
    std::vector<std::string> names;
    for (const AudioSource* source : SEManager::Instance()->AudioSources()) {
      if (source->IsPlaying() && source->clip != nullptr) names.push_back(source->clip->Name());
    }
    return names;
  }
  bool IsSounding(std::string_view name) const {
    const std::vector<std::string> names = Sounding();
    return std::find(names.begin(), names.end(), name) != names.end();
  }

  int LiveObjects() const {
    int count = 0;
    _engine.ForEachObject([&](Object& object) { count += object.IsMarked() ? 0 : 1; });
    return count;
  }

  // The obstacle with the highest roof in a block.
  static Object* TallestObstacle(Object& block) {
    Object* tallest = nullptr;
    float top = -1e9f;
    std::vector<BoxCollider*> boxes;
    block.GetComponentsInChildren(boxes, true);
    for (BoxCollider* box : boxes) {
      Object& object = box->GetObject();
      const float roof = object.GetTransform().Position().y + box->size.y / 2.0f;
      if (object.Tag() == "Obstacle" && roof > top) {
        top = roof;
        tallest = &object;
      }
    }
    return tallest;
  }

  Resources _cityResources;
  SceneLoader _cityLoader{_cityResources};
  BuildingManager* city = nullptr;
};

TEST_F(BallCityTest, TheHitSoundsAsAHomeRunOnlyWhenTheBallWillClearTheWall) {
  struct Case {
    float power;
    std::string_view sound, silent;
  };
  for (const Case& c : {Case{3.0f, AudioName::SE_HIT, AudioName::SE_HIT_HOMERUN},
                        Case{25.0f, AudioName::SE_HIT_HOMERUN, AudioName::SE_HIT}}) {
    SCOPED_TRACE(c.power);
    for (std::string_view clip : {AudioName::SE_HIT, AudioName::SE_HIT_HOMERUN}) SEManager::Instance()->StopSE(clip);
    Run().SetPower(c.power);
    Run().SetEnergyInGame(0.0f);
    SetBatAngle(180.0f);
    Ball* ball = nullptr;
    ASSERT_TRUE(PitchToContact(ball));
    while (!ball->CheckHomeRun) RunFrames(1);
    EXPECT_TRUE(IsSounding(c.sound));
    EXPECT_FALSE(IsSounding(c.silent));
    _engine.Destroy(ball->GetObject());
    RunFrames(1);
  }
}

TEST_F(BallCityTest, AHomeRunFillsTheCellsAheadOnThirtiethFramesWithPoolBlocksAndCreatesNothing) {
  Run().SetPower(25.0f);
  Run().SetEnergyInGame(0.0f);
  SetBatAngle(180.0f);
  Ball* ball = nullptr;
  ASSERT_TRUE(PitchToContact(ball));
  ball->buildingManager = city;
  while (!ball->CheckHomeRun) RunFrames(1);
  ASSERT_TRUE(ball->WillHomeRun);
  const Ref<Ball> alive(ball);
  const int atDecision = LiveObjects();

  int most = atDecision;
  size_t asked = 0;
  std::vector<glm::vec3> path;
  for (int frame = 0; frame < 60 * 20 && alive && ball->state == Ball::State::Hit; ++frame) {
    path.push_back(ball->GetTransform().Position());
    RunFrames(1);
    most = std::max(most, LiveObjects());
    if (city->IdxList.size() != asked) {
      EXPECT_EQ(_engine.Clock().FrameCount() % 30, 0u) << "cells are asked for on every 30th frame only";
      asked = city->IdxList.size();
    }
  }
  ASSERT_TRUE(alive);
  EXPECT_EQ(ball->state, Ball::State::Finished);
  EXPECT_EQ(game->GetResultType(), Result::HomeRun);
  EXPECT_GT(ball->GetTransform().Position().z, Ball::LANDING_Z);
  EXPECT_LE(most, atDecision) << "the city places its pool; it creates nothing during a flight";

  // Every cell asked for has a pool block standing in it, and the cells follow the flight: asked for well
  // ahead of the ball, the cell where it came down was among them.
  ASSERT_FALSE(city->IdxList.empty());
  for (size_t i = 0; i < city->IdxList.size(); ++i) {
    const Object& block = *city->BuildingList[i];
    EXPECT_TRUE(block.ActiveSelf());
    EXPECT_EQ(block.GetTransform().Position(), city->CellPosition(city->IdxList[i]));
  }
  const glm::vec3 far = path.back();
  const Cell under{static_cast<int>(std::rint(far.x / 93.0f)), static_cast<int>(std::rint(far.z / 93.0f))};
  EXPECT_NE(std::find(city->IdxList.begin(), city->IdxList.end(), under), city->IdxList.end())
      << "a block stands where the ball came down";
}

TEST_F(BallCityTest, ARoofSoundsJudgesNothingIsReleasedNearTheBallAndABallLyingOnItIsStillJudged) {
  city->Active({0, 2});
  Object& block = *city->BuildingList[0];
  city->Active({3, 6});  // a block far from the ball
  Object& farBlock = *city->BuildingList[1];
  Object* tower = TallestObstacle(block);
  ASSERT_NE(tower, nullptr);
  const float roof = tower->GetTransform().Position().y + tower->GetComponent<BoxCollider>()->size.y / 2.0f;
  ASSERT_GT(roof, Ball::LANDING_Y) << "a roof the ball can lie on above the landing height";
  Rigidbody& towerBody = *tower->GetComponent<Rigidbody>();
  Rigidbody& farBody = *TallestObstacle(farBlock)->GetComponent<Rigidbody>();

  Log::Capture log;
  const size_t listed = game->ScoreList.size();
  const glm::vec3 centre = tower->GetTransform().Position();
  Ball& ball = CityBall({centre.x, roof + 1.0f, centre.z});
  RunFrames(1);
  ball.state = Ball::State::Hit;
  ball.CheckHomeRun = ball.WillHomeRun = true;
  ball.rig->SetVelocity({0.0f, -3.0f, 0.0f});
  const Ref<Ball> alive(&ball);

  bool heard = false;
  bool released = false;
  int frames = 0;
  while (alive && ball.state == Ball::State::Hit && frames < 60 * 5) {
    RunFrames(1);
    ++frames;
    heard = heard || IsSounding(AudioName::BUILDING_HIT);
    if (!released && !towerBody.isKinematic) {
      released = true;
      EXPECT_EQ(_engine.Clock().FrameCount() % 20, 0u) << "released on a 20th frame";
      EXPECT_TRUE(farBody.isKinematic) << "only blocks within 30 m are released";
    }
    if (heard && ball.state == Ball::State::Hit) {
      EXPECT_EQ(game->ScoreList.size(), listed) << "touching a block judges nothing";
    }
  }
  EXPECT_TRUE(heard);
  EXPECT_TRUE(released);
  ASSERT_TRUE(alive);
  EXPECT_EQ(ball.state, Ball::State::Finished) << "a ball lying on a roof must not hang the game";
  EXPECT_TRUE(log.Contains("came to rest"));
  EXPECT_EQ(game->GetResultType(), Result::HomeRun) << "out of the stadium";
  EXPECT_EQ(game->ScoreList.size(), listed + 1);
}

// A waiting block is shown once the ball could reach its parts, so the box taken for each generated pattern
// must hold every part: each box collider's corners lie inside it, the tallest roof included.
TEST_F(BallCityTest, APoolBlocksBoxHoldsEveryPartOfItsPattern) {
  for (const Ref<Object>& held : city->BuildingList) {
    Object& block = *held;
    glm::vec3 low;
    glm::vec3 high;
    BuildingManager::PartsBox(block, low, high);
    const glm::vec3 root = block.GetTransform().Position();
    std::vector<BoxCollider*> boxes;
    block.GetComponentsInChildren(boxes, true);
    ASSERT_FALSE(boxes.empty()) << block.Name();
    for (const BoxCollider* box : boxes) {
      const Transform& part = box->GetTransform();
      for (int corner = 0; corner < 8; ++corner) {
        const glm::vec3 sign{corner & 1 ? 1.0f : -1.0f, corner & 2 ? 1.0f : -1.0f, corner & 4 ? 1.0f : -1.0f};
        const glm::vec3 at = part.TransformPoint(box->center + sign * box->size / 2.0f) - root;
        EXPECT_TRUE(glm::all(glm::greaterThanEqual(at, low - 1e-3f)) && glm::all(glm::lessThanEqual(at, high + 1e-3f)))
            << block.Name() << "/" << box->GetObject().Name() << " corner " << corner;
      }
    }
    const Object* tower = TallestObstacle(block);
    ASSERT_NE(tower, nullptr);
    EXPECT_GE(high.y, tower->GetTransform().Position().y - root.y) << block.Name();
  }
}

}  // namespace
}  // namespace slugger
