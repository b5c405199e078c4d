// The facts the game's ball and city rest on: fast bodies meet thin triggers and walls, blocks released
// from kinematic land on the ground, a rescale changes the extent at once, a lasting contact begins once,
// and a one-step launch force acts exactly once whatever frame it falls in.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <vector>

#include <glm/geometric.hpp>

#include "platform/log/log.h"
#include "platform/mesh/mesh.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/physics_scene.h"

namespace slugger::testing {
namespace {

using PhysicsContract = PhysicsScene;

TEST_F(PhysicsContract, FastBallEntersThinTriggerOnceAndStopsAtThinWall) {
  // 60 m/s is 1.2 m per step against 5 cm of trigger: only the swept test can see it.
  Object& trigger = Box("Zone", {0, 0, 10}, {4, 4, 0.05f}, "FoulZone", 0, true);
  trigger.AddComponent<ContactNotes>();
  Box("Wall", {0, 0, 20}, {4, 4, 0.05f}, "Wall120");
  Object& ball = Ball({0, 0, 0}, 0.2f, true);
  Body(ball).useGravity = false;
  Body(ball).SetVelocity({0, 0, 60});
  Seconds(0.6);

  EXPECT_EQ(Notes(ball).triggers["FoulZone"], 1);
  EXPECT_EQ(Notes(trigger).triggers["Untagged"], 1);
  EXPECT_EQ(Notes(ball).contacts["Wall120"], 1);
  // The trigger pushed nothing; the wall stopped the ball short of passing it.
  EXPECT_LT(ball.GetTransform().Position().z, 20.0f);
  EXPECT_GT(ball.GetTransform().Position().z, 15.0f);

  // Sent back through it: a second entry, since the pair separated in between.
  Body(ball).SetVelocity({0, 0, -60});
  Seconds(0.3);
  EXPECT_LT(ball.GetTransform().Position().z, 5.0f);
  EXPECT_EQ(Notes(ball).triggers["FoulZone"], 2);
}

TEST_F(PhysicsContract, KinematicBlockTurnedDynamicLandsAndRestsOnStaticGround) {
  for (bool meshGround : {false, true}) {
    SCOPED_TRACE(meshGround ? "mesh ground" : "box ground");
    Engine::Current().ForEachObject([&](Object& o) { engine.Destroy(o); });
    Frames(1);
    if (!meshGround) {
      Ground();
    } else {
      Object& ground = engine.CreateObject("Ground");
      Mesh quad;
      quad.positions = {{-50, 0, -50}, {-50, 0, 50}, {50, 0, 50}, {50, 0, -50}};
      quad.indices = {0, 1, 2, 0, 2, 3};
      ground.AddComponent<MeshCollider>().SetMesh(quad);
    }
    // Built as content builds it: the body joins the world kinematic, with the static collision filter.
    Object* made = nullptr;
    {
      Engine::Build build(engine);
      made = &Box("Block", {0, 5, 0}, {1, 1, 1}, "Obstacle");
      made->AddComponent<Rigidbody>().isKinematic = true;
    }
    Object& block = *made;
    Seconds(1);
    EXPECT_FLOAT_EQ(block.GetTransform().Position().y, 5.0f);

    Body(block).isKinematic = false;
    Seconds(3);
    EXPECT_NEAR(block.GetTransform().Position().y, 0.5f, 0.05f);
    EXPECT_LT(glm::length(Body(block).Velocity()), 0.05f);
  }
}

TEST_F(PhysicsContract, RescaleInFlightChangesTheExtentAtOnce) {
  Object& ball = Ball({0, 0, 0});
  Body(ball).useGravity = false;
  Body(ball).SetVelocity({0, 0, 2});
  Box("Post", {2.5f, 0, 1}, {1, 4, 1}, "Wall120");
  Frames(6);
  ASSERT_TRUE(Notes(ball).contacts.empty());

  // A cast straight after the rescale, before any step, sees the new radius.
  const glm::vec3 at = ball.GetTransform().Position();
  for (float scale : {1.0f, 7.0f}) {
    ball.GetTransform().SetLocalScale(glm::vec3(scale));
    RaycastHit hit;
    ASSERT_TRUE(Physics::Linecast(at + glm::vec3(-6, 0, 0), at, Physics::ALL_LAYERS, &hit));
    EXPECT_NEAR(hit.point.x, at.x - 0.5f * scale, 0.05f) << "scale " << scale;
  }
  // At seven times its size the ball reaches the post at the next step.
  Frames(2);
  EXPECT_EQ(Notes(ball).contacts["Wall120"], 1);
}

TEST_F(PhysicsContract, BallRollingAlongWallBeginsContactOnce) {
  Ground();
  Box("Wall", {-1.5f, 1, 0}, {1, 2, 200}, "Wall120");
  Physics::SetGravity({-3.0f, -9.81f, 0.0f});
  Object& ball = Ball({-0.5f, 0.5f, 0});
  Body(ball).SetVelocity({0, 0, 4});
  Seconds(4);

  EXPECT_GT(ball.GetTransform().Position().z, 5.0f);
  EXPECT_EQ(Notes(ball).contacts["Wall120"], 1);
  EXPECT_EQ(Notes(ball).contacts["Ground"], 1);

  // Lifted off both and dropped back: a new contact with the ground begins.
  Physics::SetGravity({0.0f, -9.81f, 0.0f});
  ball.GetTransform().SetPosition({3, 3, 20});
  Seconds(2);
  EXPECT_EQ(Notes(ball).contacts["Ground"], 2);
}

// Adds a force in its Update on a chosen frame, as the ball does when the bat meets it.
class Launcher : public Component {
 public:
  int frame = 0;
  glm::vec3 force{0.0f};
  int framesSeen = 0;
  void Update() override {
    if (framesSeen++ == frame) GetObject().GetComponent<Rigidbody>()->AddForce(force);
  }
};

TEST_F(PhysicsContract, OneStepLaunchForceActsOnceInEveryFramePhaseAndLandsAbout67Metres) {
  // Fixed steps of 0.02 s in frames of 1/60 s: five frames in six run a step, one runs none. A force added
  // before a frame without a step must wait for the next step, not be lost, and never act twice.
  std::vector<float> landings;
  for (int phase = 0; phase < 6; ++phase) {
    SCOPED_TRACE(phase);
    Engine::Current().ForEachObject([&](Object& o) { engine.Destroy(o); });
    Frames(1);
    Ground();
    Physics::SetGravity({0, -20, 0});
    Object& ball = Ball({0, 1, -18.39f}, 0.1f, true);
    Body(ball).useGravity = false;  // held at the plate until launched
    auto& launcher = ball.AddComponent<Launcher>();
    launcher.frame = phase;
    launcher.force = {0, 1100, 1920};
    Frames(phase + 1);
    Body(ball).useGravity = true;
    // Up to the first step after the force: at most two frames.
    glm::vec3 velocity{0.0f};
    for (int i = 0; i < 2 && velocity.z == 0.0f; ++i) {
      Frames(1);
      velocity = Body(ball).Velocity();
    }
    EXPECT_NEAR(velocity.z, 1920 * 0.02f, 1e-3f);
    Seconds(4);
    ASSERT_EQ(Notes(ball).contacts["Ground"], 1);
    const glm::vec3 landed = Notes(ball).positionAtFirstContact;
    landings.push_back(glm::length(glm::vec2(landed.x, landed.z)));
  }
  for (float landing : landings) EXPECT_NEAR(landing, landings[0], 1e-3f);
  EXPECT_NEAR(landings[0], 67.0f, 2.0f);
  std::printf("[ measured ] a (0, 1100, 1920) launch from the plate lands %.2f m from the origin\n", landings[0]);
}

TEST_F(PhysicsContract, BodyWithoutPositiveMassStillMovesWithTheSmallestMassAndSaysSoOnce) {
  // A tuning store can hold a mass of 0: the body would turn static (and a force on it infinite).
  Log::Capture log;
  Object* made = nullptr;
  {
    Engine::Build build(engine);  // as content builds it: the body joins with the mass it was given
    made = &Ball({0, 5, 0});
    Body(*made).mass = 0.0f;
  }
  Object& ball = *made;
  Frames(10);
  EXPECT_LT(ball.GetTransform().Position().y, 5.0f);
  EXPECT_TRUE(std::isfinite(Body(ball).Velocity().y));
  int warnings = 0;
  for (const Log::Line& line : log.Lines()) warnings += line.text.find("cannot move under forces") != std::string::npos;
  EXPECT_EQ(warnings, 1);
}

}  // namespace
}  // namespace slugger::testing
