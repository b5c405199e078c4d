// Physics components as content sets them: every bound field by its content name, and the shapes that
// result from them in the world.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/assets/resources.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/physics_components.h"
#include "platform/physics/physics_scene.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/scene_loader.h"
#include "support/scratch_dir.h"

namespace slugger::testing {
namespace {

using PhysicsContent = PhysicsScene;

// Writes a template to a scratch directory, instantiates it through the scene loader and checks it
// twice: first the component fields, then the physics world, by casting lines at the shapes. The
// second check matters because a field can be read correctly and still not reach its shape. The
// root stands at z 10 and the children are placed relative to it, so lines from z 0 to 20 cross
// them all.
TEST_F(PhysicsContent, TemplateFieldsReachTheComponentsAndTheirShapes) {
  testing_support::ScratchDir content;
  std::filesystem::create_directories(content / "Prefabs");
  std::ofstream(content / "Prefabs/Block.json") << R"({
    "name": "Block", "tag": "Obstacle", "position": [0, 0, 10],
    "components": [
      {"class": "Rigidbody", "fields": {"mass": 2.5, "drag": 0.1, "angularDrag": 0.2, "useGravity": false,
                                       "isKinematic": true, "constraints": 126, "continuousDetection": true}},
      {"class": "BoxCollider", "fields": {"center": [0, 1, 0], "size": [2, 2, 2], "isTrigger": false}}
    ],
    "children": [
      {"name": "Post", "position": [5, 0, 0],
       "components": [{"class": "CapsuleCollider", "fields": {"radius": 0.5, "height": 6, "axis": 1}}]},
      {"name": "Ball", "position": [-5, 0, 0],
       "components": [{"class": "SphereCollider", "fields": {"radius": 0.25, "isTrigger": true}}]},
      {"name": "Hull", "components": [{"class": "MeshCollider", "fields": {"convex": true}}]}
    ]
  })";
  // A registry of its own knows just the physics components, so the test does not depend on what
  // others have registered.
  ComponentRegistry registry;
  RegisterPhysicsComponents(registry);
  Resources resources(content.Path().string());
  SceneLoader loader(resources, registry);
  // The template is named relative to the content directory and without its .json ending.
  Object* block = loader.Instantiate(engine, "Prefabs/Block");
  ASSERT_NE(block, nullptr);

  const Rigidbody& body = *block->GetComponent<Rigidbody>();
  EXPECT_FLOAT_EQ(body.mass, 2.5f);
  EXPECT_FLOAT_EQ(body.drag, 0.1f);
  EXPECT_FLOAT_EQ(body.angularDrag, 0.2f);
  EXPECT_FALSE(body.useGravity);
  EXPECT_TRUE(body.isKinematic);
  // Content stores the plain number 126, so the constant must keep that value or existing
  // templates would change their meaning.
  EXPECT_EQ(body.constraints, Rigidbody::FREEZE_ALL);
  EXPECT_TRUE(body.continuousDetection);
  EXPECT_TRUE(block->Find("Ball")->GetComponent<SphereCollider>()->isTrigger);
  EXPECT_TRUE(block->Find("Hull")->GetComponent<MeshCollider>()->convex);

  // The box sits 1 up from its object, 2 across; the capsule stands 6 tall; the hull has no mesh yet.
  RaycastHit hit;
  // The box is centred at z 10 and 2 deep, so its near face is at 9.
  ASSERT_TRUE(Physics::Linecast({0, 1, 0}, {0, 1, 20}, Physics::ALL_LAYERS, &hit));
  EXPECT_NEAR(hit.point.z, 9.0f, 1e-3f);
  EXPECT_EQ(hit.rigidbody.Get(), &body);
  // The capsule is centred at height 0 and 6 tall, so it ends at 3: a line at 2.9 meets it and one
  // at 3.1 passes above. A height or axis that was not applied would fail one of the two.
  EXPECT_TRUE(Physics::Linecast({5, 2.9f, 0}, {5, 2.9f, 20}));
  EXPECT_FALSE(Physics::Linecast({5, 3.1f, 0}, {5, 3.1f, 20}));
  // The ball is a trigger, so the same line finds it only when the last argument lets triggers
  // count.
  EXPECT_TRUE(Physics::Linecast({-5, 0, 0}, {-5, 0, 20}, Physics::ALL_LAYERS, nullptr, true));
  EXPECT_FALSE(Physics::Linecast({-5, 0, 0}, {-5, 0, 20}, Physics::ALL_LAYERS, nullptr, false));
  // The template has four colliders but three bodies are counted, which fits a hull that adds
  // nothing while it has no mesh.
  EXPECT_EQ(world.BodyCount(), 3u);
}

}  // namespace
}  // namespace slugger::testing
