// Segment casts and sphere overlaps: layer masks, triggers, objects moved by code since the last step,
// and the rigid bodies the found colliders are attached to.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "platform/physics/capsule_collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/physics_scene.h"

namespace slugger::testing {
namespace {

using PhysicsQuery = PhysicsScene;

TEST_F(PhysicsQuery, LinecastTakesTheFirstColliderInTheMaskTriggersUnlessExcluded) {
  Box("Zone", {0, 0, 3}, {2, 2, 0.2f}, "FoulZone", 0, true);
  Box("Bat", {0, 0, 5}, {2, 2, 0.2f}, "Player", 8);
  Box("Far", {0, 0, 7}, {2, 2, 0.2f}, "Wall120", 2);
  struct Case {
    uint32_t mask;
    bool triggers;
    const char* expected;  // tag of the first hit, or "" for none
  };
  const Case cases[] = {
      {Physics::ALL_LAYERS, true, "FoulZone"},
      {Physics::ALL_LAYERS, false, "Player"},
      {256, true, "Player"},
      {Physics::LayerBit(2), true, "Wall120"},
      {Physics::LayerBit(9), true, ""},
      {Physics::LayerBit(40), true, ""},  // no such layer: no bit
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.mask) + (c.triggers ? " with triggers" : " without"));
    RaycastHit hit;
    const bool found = Physics::Linecast({0, 0, 0}, {0, 0, 10}, c.mask, &hit, c.triggers);
    ASSERT_EQ(found, std::string(c.expected) != "");
    if (found) {
      EXPECT_EQ(hit.collider->Tag(), c.expected);
    }
  }
  // A segment that stops short of everything finds nothing.
  EXPECT_FALSE(Physics::Linecast({0, 0, 0}, {0, 0, 2.5f}));

  // Rays: any direction length, an endless reach, and no direction at all.
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 9}, INFINITY, Physics::LayerBit(2), &hit));
  EXPECT_NEAR(hit.distance, 6.9f, 1e-3f);
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 6.5f, Physics::LayerBit(2)));
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 0}, 100.0f));
}

TEST_F(PhysicsQuery, CastsSeeWhereCodeMovedAStaticColliderAndMissADestroyedOne) {
  Object& bat = Box("Bat", {0, 0, 5}, {2, 2, 0.2f}, "Player", 8);
  Frames(1);
  bat.GetTransform().SetPosition({0, 0, 2});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Linecast({0, 0, 0}, {0, 0, 10}, 256, &hit));
  EXPECT_NEAR(hit.point.z, 1.9f, 1e-3f);
  EXPECT_NEAR(hit.distance, 1.9f, 1e-3f);
  EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
  EXPECT_FALSE(hit.rigidbody);

  // Destroyed now, freed at the frame's end: no longer found in between.
  engine.Destroy(bat);
  EXPECT_FALSE(Physics::Linecast({0, 0, 0}, {0, 0, 10}, 256));
  Frames(1);
  EXPECT_EQ(world.BodyCount(), 0u);
}

TEST_F(PhysicsQuery, CastsFollowAColliderWhoseParentMovesOrThatMovesToAnotherParent) {
  Object& row = engine.CreateObject("Row");
  Object& other = engine.CreateObject("Other");
  other.GetTransform().SetPosition({0, 0, 10});
  Object& post = Box("Post", {0, 0, 5}, {1, 4, 1}, "Wall120");
  post.SetParent(&row);
  Box("Neighbour", {0, 0, 40}, {1, 4, 1}, "Wall120").SetParent(&row);
  Frames(1);
  auto nearest = [] {
    RaycastHit hit;
    return Physics::Linecast({0, 0, 0}, {0, 0, 100}, Physics::ALL_LAYERS, &hit) ? hit.point.z : -1.0f;
  };
  EXPECT_NEAR(nearest(), 4.5f, 1e-3f);
  row.GetTransform().SetPosition({0, 0, 2});  // the parent alone moves
  EXPECT_NEAR(nearest(), 6.5f, 1e-3f);

  // Moved under another parent, and the old one goes with its other child before any step: the post keeps
  // its local place under the new parent, and follows it.
  post.SetParent(&other);
  engine.Destroy(row);
  Frames(1);
  EXPECT_EQ(world.BodyCount(), 1u);
  EXPECT_NEAR(nearest(), 14.5f, 1e-3f);
  other.GetTransform().SetPosition({0, 0, 20});
  EXPECT_NEAR(nearest(), 24.5f, 1e-3f);
}

TEST_F(PhysicsQuery, CastsSeeAShapeValueChangedInPlaceOnAColliderThatNeverMoved) {
  // Each collider stands 5 m down the cast's axis, taken in by a step; then only its own value changes,
  // twice, with no transform touched, and the cast straight after each change meets the new surface.
  struct Case {
    const char* name;
    glm::vec3 direction;
    std::function<Collider&(Object&)> make;
    // Sets the value so that the cast meets the collider `v` short of 5 m (a half extent, a radius).
    std::function<void(Collider&, float)> set;
  };
  const Case cases[] = {
      {"box size x", {1, 0, 0}, [](Object& o) -> Collider& { return o.AddComponent<BoxCollider>(); },
       [](Collider& c, float v) { static_cast<BoxCollider&>(c).size.x = 2 * v; }},
      {"box size z", {0, 0, 1}, [](Object& o) -> Collider& { return o.AddComponent<BoxCollider>(); },
       [](Collider& c, float v) { static_cast<BoxCollider&>(c).size.z = 2 * v; }},
      {"sphere radius", {1, 0, 0}, [](Object& o) -> Collider& { return o.AddComponent<SphereCollider>(); },
       [](Collider& c, float v) { static_cast<SphereCollider&>(c).radius = v; }},
      {"capsule radius", {1, 0, 0}, [](Object& o) -> Collider& { return o.AddComponent<CapsuleCollider>(); },
       [](Collider& c, float v) { static_cast<CapsuleCollider&>(c).radius = v; }},
      {"centre", {1, 0, 0}, [](Object& o) -> Collider& { return o.AddComponent<SphereCollider>(); },
       [](Collider& c, float v) { c.center = {0.5f - v, 0, 0}; }},  // a 0.5 m sphere moved towards the caster
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine::Current().ForEachObject([&](Object& o) { engine.Destroy(o); });
    Frames(1);
    Object& object = engine.CreateObject("Target");
    object.GetTransform().SetPosition(c.direction * 5.0f);
    Collider& collider = c.make(object);
    c.set(collider, 0.5f);
    for (bool kinematic : {false, true}) {
      if (kinematic) object.AddComponent<Rigidbody>().isKinematic = true;
      Frames(1);
      for (float value : {2.0f, 1.0f}) {
        c.set(collider, value);
        RaycastHit hit;
        ASSERT_TRUE(Physics::Linecast({0, 0, 0}, c.direction * 10.0f, Physics::ALL_LAYERS, &hit))
            << value << (kinematic ? " kinematic" : " static");
        EXPECT_NEAR(glm::dot(hit.point, c.direction), 5.0f - value, 1e-2f) << value << (kinematic ? " kinematic" : " static");
      }
      c.set(collider, 0.5f);
    }
  }
}

TEST_F(PhysicsQuery, CastsFollowEachOfAnObjectsCollidersAndATriggerFlagSetOnARigidBody) {
  // Two colliders on one object: the box 5 m down x, the sphere 5 m down z, both kinematic.
  Object& target = Box("Target", {0, 0, 0}, {1, 1, 1}, "Obstacle");
  auto& box = *target.GetComponent<BoxCollider>();
  box.center = {5, 0, 0};
  auto& sphere = target.AddComponent<SphereCollider>();
  sphere.center = {0, 0, 5};
  target.AddComponent<Rigidbody>().isKinematic = true;
  Frames(1);
  // Casts from where the object's origin is meant to be: a collider that did not follow it is met
  // elsewhere or missed.
  glm::vec3 origin{0.0f};
  auto along = [&origin](glm::vec3 direction, bool triggers = true) {
    RaycastHit hit;
    return Physics::Linecast(origin, origin + direction * 20.0f, Physics::ALL_LAYERS, &hit, triggers)
               ? glm::dot(hit.point - origin, direction)
               : -1.0f;
  };
  const glm::vec3 x{1, 0, 0};
  const glm::vec3 z{0, 0, 1};
  EXPECT_NEAR(along(x), 4.5f, 1e-2f);
  EXPECT_NEAR(along(z), 4.5f, 1e-2f);

  // One of them leaves the world while the object moves; the other follows, and the one that comes back
  // is where the object now is, and follows it from then on.
  for (Collider* away : {static_cast<Collider*>(&box), static_cast<Collider*>(&sphere)}) {
    SCOPED_TRACE(away == &box ? "box away" : "sphere away");
    const glm::vec3 awayAxis = away == &box ? x : z;
    const glm::vec3 stayingAxis = away == &box ? z : x;
    away->SetEnabled(false);
    origin += glm::vec3(1, 0, 1);
    target.GetTransform().SetPosition(origin);
    EXPECT_NEAR(along(stayingAxis), 4.5f, 1e-2f);
    EXPECT_NE(along(awayAxis), 4.5f);
    away->SetEnabled(true);
    EXPECT_NEAR(along(awayAxis), 4.5f, 1e-2f);
    origin += glm::vec3(1, 0, 1);
    target.GetTransform().SetPosition(origin);
    EXPECT_NEAR(along(x), 4.5f, 1e-2f);
    EXPECT_NEAR(along(z), 4.5f, 1e-2f);
  }

  // A trigger flag on a collider that carries a rigid body counts from the next cast, before any step.
  box.isTrigger = true;
  EXPECT_NEAR(along(x), 4.5f, 1e-2f);
  EXPECT_EQ(along(x, false), -1.0f);
  box.isTrigger = false;
  EXPECT_NEAR(along(x, false), 4.5f, 1e-2f);
}

TEST_F(PhysicsQuery, OverlapSphereReturnsEachColliderWithItsAttachedBody) {
  Object& block = Box("Block", {3, 0, 0}, {1, 1, 1}, "Obstacle", 0);
  block.AddComponent<Rigidbody>().isKinematic = true;
  Box("Zone", {0, 0, 4}, {1, 1, 1}, "FoulZone", 0, true);
  Box("Stand", {-4, 0, 0}, {1, 1, 1}, "Stadium", 3);
  Box("Far", {40, 0, 0}, {1, 1, 1}, "Obstacle", 0);

  auto tags = [](const std::vector<Collider*>& found) {
    std::vector<std::string> out;
    for (Collider* c : found) out.push_back(c->Tag());
    std::sort(out.begin(), out.end());
    return out;
  };
  const std::vector<Collider*> all = Physics::OverlapSphere({0, 0, 0}, 5);
  EXPECT_EQ(tags(all), (std::vector<std::string>{"FoulZone", "Obstacle", "Stadium"}));
  for (Collider* c : all) EXPECT_EQ(c->AttachedRigidbody() != nullptr, c->Tag() == "Obstacle") << c->Tag();

  EXPECT_EQ(tags(Physics::OverlapSphere({0, 0, 0}, 5, Physics::LayerBit(3))), (std::vector<std::string>{"Stadium"}));
  EXPECT_TRUE(Physics::OverlapSphere({0, 0, 0}, 1).empty());

  // What an overlap finds can be released from kinematic, as a flying ball does to the blocks near it.
  for (Collider* c : Physics::OverlapSphere({0, 0, 0}, 5)) {
    if (c->Tag() == "Obstacle" && c->AttachedRigidbody()) c->AttachedRigidbody()->isKinematic = false;
  }
  Seconds(0.5);
  EXPECT_LT(block.GetTransform().Position().y, -0.5f);
}

}  // namespace
}  // namespace slugger::testing
