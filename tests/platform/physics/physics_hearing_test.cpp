// Contact work follows who hears it: a trigger pair is worked out while a side has its own OnTriggerEnter,
// a hook that comes later is heard at once; sleeping kinematic bodies wake when moved, and a collider that
// leaves the world and comes back is the collider it was.
#include <gtest/gtest.h>

#include <string>

#include "platform/physics/physics.h"
#include "platform/physics/physics_scene.h"

namespace slugger::testing {
namespace {

using PhysicsHearing = PhysicsScene;

class TriggerEars : public Component {
 public:
  int entries = 0;
  void OnTriggerEnter(Collider& /*other*/) override { ++entries; }
};

class ContactEars : public Component {
 public:
  int contacts = 0;
  void OnCollisionEnter(const Collision& /*collision*/) override { ++contacts; }
};

// A weightless ball drifting slowly along z.
Object& Drifter(Engine& engine, glm::vec3 position, float speed) {
  Object& object = engine.CreateObject("Drifter");
  object.GetTransform().SetPosition(position);
  object.AddComponent<SphereCollider>().radius = 0.3f;
  auto& body = object.AddComponent<Rigidbody>();
  body.useGravity = false;
  body.SetVelocity({0, 0, speed});
  return object;
}

TEST_F(PhysicsHearing, TriggerPairIsWorkedOutExactlyWhileASideHearsTriggers) {
  enum Ears { NONE, TRIGGERS, CONTACTS };
  struct Case {
    const char* name;
    Ears zone;
    Ears mover;
    int entries;  // told to each side that hears triggers: in, out and in again
  };
  const Case cases[] = {
      {"the zone hears", TRIGGERS, NONE, 2},
      {"the mover hears", NONE, TRIGGERS, 2},
      {"both hear", TRIGGERS, TRIGGERS, 2},
      {"no one hears", NONE, NONE, 0},
      {"only solid contacts are heard", CONTACTS, CONTACTS, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine::Current().ForEachObject([&](Object& o) { engine.Destroy(o); });
    Frames(1);
    Object& zone = Box("Zone", {0, 0, 2}, {2, 2, 1}, "FoulZone", 0, true);
    Object& mover = Drifter(engine, {0, 0, 0}, 2.0f);
    for (auto [object, ears] : {std::pair{&zone, c.zone}, std::pair{&mover, c.mover}}) {
      if (ears == TRIGGERS) object->AddComponent<TriggerEars>();
      if (ears == CONTACTS) object->AddComponent<ContactEars>();
    }
    const uint64_t before = world.NarrowPhasePairs();
    Seconds(2.5);  // through the zone and out of it
    EXPECT_GT(mover.GetTransform().Position().z, 3.5f);
    Body(mover).SetVelocity({0, 0, -2});
    Seconds(1.5);  // back into it
    EXPECT_LT(mover.GetTransform().Position().z, 2.5f);
    for (Object* object : {&zone, &mover}) {
      if (auto* ears = object->GetComponent<TriggerEars>()) {
        EXPECT_EQ(ears->entries, c.entries) << object->Name();
      }
    }
    if (c.entries == 0) {
      EXPECT_EQ(world.NarrowPhasePairs(), before);
    } else {
      EXPECT_GT(world.NarrowPhasePairs(), before);
    }
  }
}

TEST_F(PhysicsHearing, HookAddedWhileInsideATriggerIsToldOfTheEntryOnce) {
  for (bool onZone : {true, false}) {
    SCOPED_TRACE(onZone ? "added to the zone" : "added to the mover");
    Engine::Current().ForEachObject([&](Object& o) { engine.Destroy(o); });
    Frames(1);
    Object& zone = Box("Zone", {0, 0, 0}, {4, 4, 4}, "FoulZone", 0, true);
    Object& mover = Drifter(engine, {0, 0, 0}, 0.1f);
    Seconds(0.5);
    const uint64_t unheard = world.NarrowPhasePairs();
    auto& ears = (onZone ? zone : mover).AddComponent<TriggerEars>();
    Frames(2);
    EXPECT_EQ(ears.entries, 1);
    EXPECT_GT(world.NarrowPhasePairs(), unheard);
    Seconds(0.5);  // still inside: nothing new
    EXPECT_EQ(ears.entries, 1);
  }
}

TEST_F(PhysicsHearing, SleepingKinematicPlatformCarriesWhatRestsOnItWhenMoved) {
  Object& platform = Box("Platform", {0, 0, 0}, {4, 1, 4}, "Obstacle");
  platform.AddComponent<Rigidbody>().isKinematic = true;
  Object& ball = Ball({0, 1, 0});
  Seconds(4);  // long enough for the resting ball and the unmoved platform to fall asleep
  EXPECT_NEAR(ball.GetTransform().Position().y, 1.0f, 0.05f);
  // Raised a little each frame, as a tween would: the ball is lifted with it, not left inside.
  for (int frame = 1; frame <= 60; ++frame) {
    platform.GetTransform().SetPosition({0, frame * 0.02f, 0});
    Frames(1);
  }
  Seconds(0.5);
  EXPECT_NEAR(ball.GetTransform().Position().y, 2.2f, 0.1f);
  // A cast finds the platform where it went.
  RaycastHit hit;
  ASSERT_TRUE(Physics::Linecast({3, 1.2f, 0}, {0, 1.2f, 0}, Physics::ALL_LAYERS, &hit, false));
  EXPECT_EQ(hit.collider->GetObject().Name(), "Platform");
}

TEST_F(PhysicsHearing, ColliderHiddenAndShownAgainComesBackWhereItsObjectIsAndMeetsAnew) {
  Ground();
  Object& block = Box("Block", {0, 0.5f, 0}, {1, 1, 1}, "Obstacle");
  block.AddComponent<Rigidbody>().isKinematic = true;
  Object& ball = Ball({0, 2, 0});
  Seconds(1.5);
  ASSERT_EQ(Notes(ball).contacts["Obstacle"], 1);
  const glm::vec3 across[] = {{-3, 0.5f, 0}, {3, 0.5f, 0}};

  // Hidden and shown again under the resting ball: it comes back as a new arrival, and the ball's contact
  // with it begins again.
  block.SetActive(false);
  EXPECT_FALSE(Physics::Linecast(across[0], across[1], Physics::ALL_LAYERS, nullptr, false));
  block.SetActive(true);
  EXPECT_TRUE(Physics::Linecast(across[0], across[1], Physics::ALL_LAYERS, nullptr, false));
  Frames(3);
  EXPECT_EQ(Notes(ball).contacts["Obstacle"], 2);

  // Hidden, the ball falls to the ground; moved while hidden, the block is shown where it now stands and
  // is still kinematic.
  block.SetActive(false);
  Seconds(1);
  EXPECT_NEAR(ball.GetTransform().Position().y, 0.5f, 0.05f);
  block.GetTransform().SetPosition({0, 0.5f, 5});
  block.SetActive(true);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Linecast({0, 0.5f, 10}, {0, 0.5f, 5}, Physics::ALL_LAYERS, &hit, false));
  EXPECT_EQ(hit.collider->GetObject().Name(), "Block");
  EXPECT_NEAR(hit.point.z, 5.5f, 0.05f);
  Seconds(1);
  EXPECT_FLOAT_EQ(block.GetTransform().Position().y, 0.5f);
  EXPECT_EQ(world.BodyCount(), 3u);
}

}  // namespace
}  // namespace slugger::testing
