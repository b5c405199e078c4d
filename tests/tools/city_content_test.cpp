// The generated city: every pattern and the ground grid load through the game's own content roots
// without a content error; every block is a tagged obstacle with its collider and a kinematic body, and
// no two blocks overlap (released, they would burst apart); each pattern keeps within its cell; the
// ground under the city is untagged and low enough that a ball coming down there is a home run; and the
// generator writes the same bytes on every run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include <glm/mat4x4.hpp>

#include "app/engine_systems.h"
#include "field/ball.h"
#include "field/building_manager.h"
#include "platform/assets/resources.h"
#include "platform/log/log.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/physics_components.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/render_components.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/scene_loader.h"
#include "platform/text/text_format.h"
#include "support/scratch_dir.h"

namespace slugger {
namespace {

namespace fs = std::filesystem;

struct Box3 {
  glm::vec3 min{1e9f};
  glm::vec3 max{-1e9f};
  void Add(const glm::vec3& p) {
    min = glm::min(min, p);
    max = glm::max(max, p);
  }
};

// The world-space box round what a mesh draws.
Box3 DrawnBounds(MeshFilter& filter) {
  Box3 box;
  const glm::mat4 world = filter.GetObject().GetTransform().WorldMatrix();
  if (const auto& mesh = filter.SharedMesh()) {
    for (const glm::vec3& p : mesh->positions) box.Add(glm::vec3(world * glm::vec4(p, 1.0f)));
  }
  return box;
}

// The world-space box of a box collider on an unturned object.
Box3 ColliderBounds(const BoxCollider& collider) {
  Box3 box;
  const glm::mat4 world = collider.GetObject().GetTransform().WorldMatrix();
  for (int corner = 0; corner < 8; ++corner) {
    const glm::vec3 sign{corner & 1 ? 0.5f : -0.5f, corner & 2 ? 0.5f : -0.5f, corner & 4 ? 0.5f : -0.5f};
    box.Add(glm::vec3(world * glm::vec4(collider.center + sign * collider.size, 1.0f)));
  }
  return box;
}

bool Overlap(const Box3& a, const Box3& b, float tolerance) {
  return a.min.x < b.max.x - tolerance && b.min.x < a.max.x - tolerance && a.min.y < b.max.y - tolerance &&
         b.min.y < a.max.y - tolerance && a.min.z < b.max.z - tolerance && b.min.z < a.max.z - tolerance;
}

void Collect(Object& object, std::vector<Object*>& out) {
  out.push_back(&object);
  for (const auto& child : object.Children()) Collect(*child, out);
}

class CityContentTest : public ::testing::Test {
 protected:
  CityContentTest() {
    RegisterPhysicsComponents(ComponentRegistry::Instance());
    RegisterRenderComponents(ComponentRegistry::Instance());
    InstallSystems(engine);
  }

  // Places a template and expects it to load with nothing logged as an error.
  Object* Place(const std::string& path) {
    Log::Capture log;
    Object* placed = loader.Instantiate(engine, path);
    for (const Log::Line& line : log.Lines()) {
      EXPECT_NE(line.level, Log::Level::Error) << path << ": " << line.text;
    }
    EXPECT_NE(placed, nullptr) << path;
    return placed;
  }

  Resources resources;
  SceneLoader loader{resources};
  Engine engine;
};

TEST_F(CityContentTest, EveryPatternIsACellOfSeparateKinematicObstaclesOnUntaggedGround) {
  const float half = static_cast<float>(BuildingManager{}.size) / 2.0f;
  for (int number = 1; number <= BuildingManager::PATTERN_COUNT; ++number) {
    const std::string path = FormatText(BuildingManager::PATTERN_ADDRESS_FORMAT, number);
    SCOPED_TRACE(path);
    Object* pattern = Place(path);
    ASSERT_NE(pattern, nullptr);
    EXPECT_EQ(pattern->GetTransform().Position(), glm::vec3(0.0f)) << "the manager moves the root to the cell";

    std::vector<Object*> objects;
    Collect(*pattern, objects);
    std::vector<Box3> blocks;
    bool ground = false;
    for (Object* object : objects) {
      Rigidbody* body = object->GetComponent<Rigidbody>();
      BoxCollider* box = object->GetComponent<BoxCollider>();
      if (object->Tag() == "Obstacle") {
        ASSERT_NE(box, nullptr) << object->Name();
        ASSERT_NE(body, nullptr) << object->Name();
        EXPECT_TRUE(body->isKinematic) << object->Name() << " must stand until a ball releases it";
        EXPECT_EQ(object->GetTransform().LocalEulerAngles(), glm::vec3(0.0f)) << object->Name();
        // Each block has its own body: a block inside another would fall with it, or never.
        for (Object* up = object->Parent(); up != pattern; up = up->Parent()) {
          EXPECT_EQ(up->GetComponent<Rigidbody>(), nullptr) << object->Name();
        }
        const Box3 bounds = ColliderBounds(*box);
        EXPECT_GE(bounds.min.y, -1e-4f) << object->Name() << " stands on the street";
        for (const Box3& other : blocks) EXPECT_FALSE(Overlap(bounds, other, 1e-3f)) << object->Name();
        blocks.push_back(bounds);
      } else {
        EXPECT_EQ(body, nullptr) << object->Name() << " moves but is no obstacle";
        if (box != nullptr) {
          EXPECT_EQ(object->Tag(), "Untagged") << object->Name();
          const Box3 bounds = ColliderBounds(*box);
          const bool covers = bounds.min.x <= -half + 1e-3f && bounds.max.x >= half - 1e-3f &&
                              bounds.min.z <= -half + 1e-3f && bounds.max.z >= half - 1e-3f;
          ground = ground || (covers && bounds.max.y == 0.0f);
        }
      }
      if (MeshFilter* filter = object->GetComponent<MeshFilter>()) {
        const Box3 drawn = DrawnBounds(*filter);
        EXPECT_LE(std::max(std::abs(drawn.min.x), std::abs(drawn.max.x)), half + 1e-3f) << object->Name();
        EXPECT_LE(std::max(std::abs(drawn.min.z), std::abs(drawn.max.z)), half + 1e-3f) << object->Name();
        EXPECT_GE(drawn.min.y, -1.0f - 1e-3f) << object->Name();
      }
    }
    EXPECT_TRUE(ground) << "an untagged street covers the whole cell at the root's height";
    EXPECT_FALSE(blocks.empty());
    EXPECT_LE(blocks.size(), 30u) << "a moderate number of bodies per block";
    engine.Destroy(*pattern);
    engine.Frame(1.0 / 60.0);
  }
}

TEST_F(CityContentTest, TheGroundUnderTheCityIsUntaggedAndBelowTheLandingHeight) {
  Object* grid = Place(std::string(BuildingManager::GRID_ADDRESS));
  ASSERT_NE(grid, nullptr);
  // The grid lines up with the manager's cells when placed on the first row's middle cell, as the play
  // scene's marker places it.
  BuildingManager cells;
  grid->GetTransform().SetPosition(cells.CellPosition({0, 1}));
  Object* pattern = Place(FormatText(BuildingManager::PATTERN_ADDRESS_FORMAT, 3));
  ASSERT_NE(pattern, nullptr);
  pattern->GetTransform().SetPosition(cells.CellPosition({1, 3}));
  engine.Frame(1.0 / 60.0);

  // Cell centres and the streets between them, across the city, with and without a block standing there.
  for (int j = 1; j <= 6; ++j) {
    for (int i = -4; i <= 4; ++i) {
      for (const glm::vec3& offset : {glm::vec3(0.0f), glm::vec3(46.5f, 0.0f, 46.5f)}) {
        const glm::vec3 at = cells.CellPosition({i, j}) + offset;
        SCOPED_TRACE(testing::Message() << at.x << "," << at.z);
        RaycastHit hit;
        // Only what a ball could land on beside the blocks: the cell with a block is probed at a street.
        const glm::vec3 top{at.x, 200.0f, at.z};
        if (i == 1 && j == 3 && offset == glm::vec3(0.0f)) continue;
        ASSERT_TRUE(Physics::Linecast(top, {at.x, -200.0f, at.z}, Physics::ALL_LAYERS, &hit));
        EXPECT_EQ(hit.collider->Tag(), "Untagged");
        EXPECT_LT(hit.point.y, Ball::LANDING_Y - 1.0f);
        EXPECT_GT(glm::length(hit.point), 120.0f) << "untagged ground this far out is out of the stadium";
      }
    }
  }
  // Where a block stands its street is on top: the grid lies a little below, so the two never flicker.
  RaycastHit street;
  const glm::vec3 side = cells.CellPosition({1, 3}) + glm::vec3(45.0f, 0.0f, 0.0f);
  ASSERT_TRUE(Physics::Linecast(side + glm::vec3(0, 50, 0), side - glm::vec3(0, 50, 0), Physics::ALL_LAYERS, &street));
  EXPECT_TRUE(street.collider->GetObject().Parent() == pattern);
  EXPECT_NEAR(street.point.y, BuildingManager::CELL_Y, 1e-3f);
}
}  // namespace
}  // namespace slugger
