// Trails: points recorded from the object's world position and aged out after `time`, the head on the
// object, the fixed ring dropping its oldest point when full, Clear, and a fresh trail on re-showing.
#include "platform/render/trail_renderer.h"

#include <gtest/gtest.h>

#include "platform/render/render_world.h"
#include "platform/scene/engine.h"
#include "support/installed_system.h"

namespace slugger {
namespace {

class TrailTest : public ::testing::Test {
 protected:
  TrailTest() : world(testing_support::InstallSystemsKeeping<RenderWorld>(engine)), ball(engine.CreateObject("Ball")) {
    trail = &ball.AddComponent<TrailRenderer>();
    trail->time = 0.55f;
    trail->minVertexDistance = 0.1f;
    trail->startWidth = 0.4f;
    trail->endWidth = 0.0f;
  }
  // Moves the ball by `step` and steps the world by 0.1 s, `frames` times.
  void Fly(const glm::vec3& step, int frames) {
    for (int i = 0; i < frames; ++i) {
      ball.GetTransform().SetPosition(ball.GetTransform().Position() + step);
      world.Step(0.1f);
    }
  }

  Engine engine;
  RenderWorld& world;
  Object& ball;
  TrailRenderer* trail = nullptr;
};

TEST_F(TrailTest, PointsAgeOutBehindTheMovingHead) {
  Fly({0, 0, 1}, 20);
  // Points live 0.55 s at 0.1 s a frame: the head and the five before it.
  ASSERT_EQ(trail->PointCount(), 6);
  const int head = trail->PointCount() - 1;
  EXPECT_EQ(trail->PointAt(head).position, ball.GetTransform().Position());
  EXPECT_FLOAT_EQ(trail->PointAt(head).age, 0.0f);
  for (int i = 0; i < trail->PointCount(); ++i) EXPECT_LE(trail->PointAt(i).age, trail->time);
  EXPECT_LT(trail->PointAt(0).position.z, trail->PointAt(head).position.z);  // oldest at the tail
  EXPECT_FLOAT_EQ(trail->WidthAt(head), 0.4f);
  EXPECT_NEAR(trail->WidthAt(0), 0.0f, 0.1f);

  // Standing still, the recorded points age out and the head stays on the ball.
  Fly({0, 0, 0}, 10);
  EXPECT_LE(trail->PointCount(), 2);
  EXPECT_EQ(trail->PointAt(trail->PointCount() - 1).position, ball.GetTransform().Position());
}

TEST_F(TrailTest, SmallMovesMoveTheHeadInsteadOfAddingPoints) {
  Fly({0, 0, 1}, 2);
  Fly({0, 0, 0.01f}, 1);  // the old head stays behind as a point; the new head is on the ball
  const int count = trail->PointCount();
  Fly({0, 0, 0.01f}, 3);  // under minVertexDistance from the point before the head
  EXPECT_EQ(trail->PointCount(), count);
  EXPECT_EQ(trail->PointAt(count - 1).position, ball.GetTransform().Position());
}

TEST_F(TrailTest, FullRingDropsItsOldestPoint) {
  trail->maxPoints = 4;
  trail->time = 100.0f;
  Fly({1, 0, 0}, 10);
  ASSERT_EQ(trail->PointCount(), 4);
  EXPECT_FLOAT_EQ(trail->PointAt(0).position.x, 7.0f);
  EXPECT_FLOAT_EQ(trail->PointAt(3).position.x, 10.0f);
}

TEST_F(TrailTest, ClearAndReshowingStartAFreshTrail) {
  Fly({0, 1, 0}, 3);
  trail->Clear();
  EXPECT_EQ(trail->PointCount(), 0);
  Fly({0, 1, 0}, 3);
  ASSERT_GT(trail->PointCount(), 0);

  ball.SetActive(false);  // hidden for a fast pitch...
  EXPECT_TRUE(world.Trails().empty());
  ball.GetTransform().SetPosition({50, 0, 0});
  ball.SetActive(true);  // ...and shown at the bat: no streak from where it was hidden
  EXPECT_EQ(trail->PointCount(), 0);
  world.Step(0.1f);
  ASSERT_EQ(trail->PointCount(), 1);
  EXPECT_EQ(trail->PointAt(0).position, glm::vec3(50, 0, 0));

  trail->emitting = false;
  Fly({1, 0, 0}, 10);
  EXPECT_EQ(trail->PointCount(), 0);  // nothing new, and the old point aged out
}

}  // namespace
}  // namespace slugger
