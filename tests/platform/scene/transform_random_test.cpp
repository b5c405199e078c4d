/*
 * Checks three independent helpers: Transform's conversion between Euler angles and quaternions,
 * its world positions under a parent, and GameRandom's ranges. The transform tests compare results
 * within small tolerances, while the random test runs two generators from one seed side by side.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/scene/engine.h"

namespace slugger {
namespace {

TEST(Transform, EulerAnglesComposeYawPitchRollAndReadBackInRange) {
  struct Case {
    glm::vec3 in, out;
  };
  for (const Case& c : {Case{{0, 90, 0}, {0, 90, 0}}, Case{{0, -90, 0}, {0, 270, 0}}, Case{{30, 45, 10}, {30, 45, 10}},
                        Case{{0, 360, 0}, {0, 0, 0}}, Case{{-10, 200, -5}, {350, 200, 355}}}) {
    const glm::vec3 back = Transform::EulerFromQuat(Transform::QuatFromEuler(c.in));
    for (int i = 0; i < 3; ++i) {
      // Compares around the circle: a result of 359.9995 against 0 differs by 359.9995 at first,
      // and the smaller way round, 0.0005, passes.
      const float diff = std::fmod(std::fabs(back[i] - c.out[i]), 360.0f);
      EXPECT_LT(std::min(diff, 360.0f - diff), 1e-3f) << i << " of " << c.in.x << "," << c.in.y << "," << c.in.z;
    }
  }
  // Positive yaw turns forward (+z) towards +x in our left-handed frame.
  const glm::vec3 forward = Transform::QuatFromEuler({0, 90, 0}) * glm::vec3(0, 0, 1);
  EXPECT_NEAR(forward.x, 1.0f, 1e-5f);
}

TEST(Transform, WorldPositionFollowsParents) {
  Engine engine;
  Object& parent = engine.CreateObject("P");
  parent.GetTransform().SetLocalPosition({10, 0, 0});
  parent.GetTransform().SetLocalEulerAngles({0, 90, 0});
  parent.GetTransform().SetLocalScale({2, 2, 2});
  Object& child = engine.CreateObject("C", &parent);
  child.GetTransform().SetLocalPosition({0, 0, 1});
  const glm::vec3 world = child.GetTransform().Position();
  // The parent's scale makes the child's (0, 0, 1) into (0, 0, 2), its yaw turns that to (2, 0,
  // 0), and its position adds 10.
  EXPECT_NEAR(world.x, 12.0f, 1e-4f);
  EXPECT_NEAR(world.z, 0.0f, 1e-4f);
  child.GetTransform().SetPosition({10, 5, 0});
  // Setting a world position stores a local one: the offset of 5 in y is divided by the parent's
  // scale of 2.
  EXPECT_NEAR(child.GetTransform().LocalPosition().y, 2.5f, 1e-4f);
}

TEST(GameRandom, WholeNumberRangesIncludeBothEndsAndReplay) {
  GameRandom a(42), b(42);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    const int v = a.Range(0, 2);
    ASSERT_EQ(v, b.Range(0, 2));
    seen.insert(v);
  }
  EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
  int below5 = 0;
  for (int i = 0; i < 100000; ++i) below5 += a.Range(0, 99) < 5 ? 1 : 0;
  EXPECT_NEAR(below5 / 100000.0, 0.05, 0.005);
  for (int i = 0; i < 1000; ++i) {
    const float f = a.Range(1.5f, 2.5f);
    ASSERT_GE(f, 1.5f);
    ASSERT_LE(f, 2.5f);
  }
}

}  // namespace
}  // namespace slugger
