// Contact callbacks run after the step, through references: a callback may destroy the other object or
// its own, and nothing dead is called or touched afterwards.
#include <gtest/gtest.h>

#include <functional>

#include "platform/physics/physics.h"
#include "platform/physics/physics_scene.h"

namespace slugger::testing {
namespace {

using PhysicsDispatch = PhysicsScene;

// Runs an action on each contact-begin and counts them, wherever its object goes.
class OnContact : public Component {
 public:
  std::function<void(const Collision&)> action;
  int* count = nullptr;
  void OnCollisionEnter(const Collision& collision) override {
    ++*count;
    if (action) action(collision);
  }
};

TEST_F(PhysicsDispatch, CallbackDestroyingTheOtherObjectOrItselfIsSafe) {
  for (bool destroyOther : {true, false}) {
    SCOPED_TRACE(destroyOther ? "destroys the other" : "destroys itself");
    Engine::Current().ForEachObject([&](Object& o) { engine.Destroy(o); });
    Frames(1);
    int first = 0, second = 0, block = 0;
    Object& ball = Ball({0, 3, 0});
    Object& obstacle = Box("Block", {0, 0, 0}, {2, 1, 2}, "Obstacle");
    obstacle.AddComponent<OnContact>().count = &block;
    auto& destroyer = ball.AddComponent<OnContact>();
    destroyer.count = &first;
    destroyer.action = [&](const Collision& collision) {
      EXPECT_EQ(collision.tag, "Obstacle");
      ASSERT_TRUE(collision.object);
      engine.Destroy(destroyOther ? *collision.object : ball);
    };
    // A second listener on the ball, told after the one that destroys.
    ball.AddComponent<OnContact>().count = &second;
    const Ref<Object> ballRef(ball);
    Seconds(2);
    EXPECT_EQ(first, 1);
    if (destroyOther) {
      EXPECT_EQ(second, 1);
      EXPECT_EQ(block, 0);
      ASSERT_TRUE(ballRef);
      EXPECT_LT(ball.GetTransform().Position().y, -1.0f);  // nothing left to land on
    } else {
      EXPECT_EQ(second, 0);
      EXPECT_EQ(block, 1);  // the block is told of the contact; its other side is gone by then
      EXPECT_FALSE(ballRef);
    }
    EXPECT_EQ(world.BodyCount(), 1u);
  }
}

TEST_F(PhysicsDispatch, SlowBodyEntersTriggerOnceBothSidesAreToldAndNothingIsPushed) {
  Object& zone = Box("Zone", {0, 0, 0}, {4, 1, 4}, "Pow2Zone", 0, true);
  zone.AddComponent<ContactNotes>();
  Object& ball = Ball({0, 2, 0});
  Seconds(1.5);
  EXPECT_EQ(Notes(ball).triggers["Pow2Zone"], 1);
  EXPECT_EQ(Notes(zone).triggers["Untagged"], 1);
  EXPECT_TRUE(Notes(ball).contacts.empty());
  EXPECT_LT(ball.GetTransform().Position().y, -3.0f);
}

TEST_F(PhysicsDispatch, ColliderIsInTheWorldExactlyWhileActiveAndEnabled) {
  Object& hidden = Box("Hidden", {0, 0, 5}, {2, 2, 2}, "Wall120");
  hidden.SetActive(false);
  EXPECT_FALSE(Physics::Linecast({0, 0, 0}, {0, 0, 10}));
  hidden.SetActive(true);
  EXPECT_TRUE(Physics::Linecast({0, 0, 0}, {0, 0, 10}));
  hidden.GetComponent<BoxCollider>()->SetEnabled(false);
  EXPECT_FALSE(Physics::Linecast({0, 0, 0}, {0, 0, 10}));
}

// A city block's part lists its collider before its kinematic body: shown under a hidden parent, the
// collider joins the world once, carried by the body when that is enabled and standing alone when not.
TEST_F(PhysicsDispatch, AColliderListedBeforeItsRigidBodyJoinsOnceWithItOrAloneWhenItIsDisabled) {
  for (const bool bodyEnabled : {true, false}) {
    SCOPED_TRACE(bodyEnabled ? "body enabled" : "body disabled");
    Object& block = engine.CreateObject("Block");
    block.SetActive(false);
    Object& part = Box("Podium", {0, 0, 5}, {2, 2, 2}, "Obstacle");
    part.SetParent(&block);
    auto& body = part.AddComponent<Rigidbody>();
    body.isKinematic = true;
    body.SetEnabled(bodyEnabled);
    const size_t before = world.BodyCount();
    block.SetActive(true);
    EXPECT_EQ(world.BodyCount(), before + 1);
    EXPECT_EQ(body.BodyCollider(), bodyEnabled ? part.GetComponent<BoxCollider>() : nullptr);
    EXPECT_TRUE(Physics::Linecast({0, 0, 0}, {0, 0, 10}));
    engine.Destroy(block);
    Frames(1);
  }
}

}  // namespace
}  // namespace slugger::testing
