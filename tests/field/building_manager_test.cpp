// The city beyond the stadium: the near city in its three waves on the scene's markers, the pool of
// thirty blocks, the cells a flying ball asks for, the wrap after thirty cells and the reset.
#include "field/building_manager.h"

#include <gtest/gtest.h>

#include "app/engine_systems.h"
#include "platform/assets/resources.h"
#include "platform/log/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/scene_loader.h"

namespace slugger {
namespace {

using Cell = BuildingManager::Cell;

class BuildingManagerTest : public ::testing::Test {
 protected:
  BuildingManagerTest() {
    InstallSystems(engine, {.loader = &loader});
    Object& root = engine.CreateObject("Field");
    for (int i = 0; i < 7; ++i) {
      Object& marker = engine.CreateObject("Marker" + std::to_string(i), &root);
      marker.GetTransform().SetPosition({static_cast<float>(i) * 10.0f, 0.0f, 150.0f});
      marker.GetTransform().SetLocalScale(glm::vec3(1.0f + static_cast<float>(i)));
      markers.push_back(&marker);
    }
    Object& gridMarker = engine.CreateObject("GridMarker", &root);
    gridMarker.GetTransform().SetPosition({0.0f, -24.0f, 300.0f});
    gridMarker.GetTransform().SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
    manager = &root.AddComponent<BuildingManager>();
    manager->FirstGrid = &gridMarker;
    for (Object* marker : markers) manager->InitBuilding.emplace_back(marker);
  }

  void Run(int frames) {
    for (int i = 0; i < frames; ++i) engine.Frame(1.0 / 60.0);
  }

  std::vector<Object*> RootsNamed(const std::string& prefix) {
    std::vector<Object*> found;
    for (const auto& object : engine.ActiveScene().Roots()) {
      if (object->Name().rfind(prefix, 0) == 0) found.push_back(object.get());
    }
    return found;
  }

  Resources resources{SLUGGER_TEST_FIXTURES "/content"};
  SceneLoader loader{resources};
  Engine engine;
  std::vector<Object*> markers;
  BuildingManager* manager = nullptr;
};

TEST_F(BuildingManagerTest, TheNearCityComesInThreeWavesThenThePoolFills) {
  Run(1);  // Start asks for the first block
  Run(2);
  EXPECT_EQ(RootsNamed("Pattern").size(), 1u) << "the first wave is one block";
  Run(2);
  EXPECT_EQ(RootsNamed("Pattern").size(), 3u) << "then two";
  Run(2);
  EXPECT_EQ(RootsNamed("Pattern").size(), 7u) << "then the grid and four";
  ASSERT_EQ(RootsNamed("Grid").size(), 1u);
  const Transform& grid = RootsNamed("Grid")[0]->GetTransform();
  EXPECT_NEAR(grid.Position().z, 300.0f, 1e-4f);
  EXPECT_NEAR(grid.LocalEulerAngles().y, 90.0f, 1e-3f);
  Run(3);
  ASSERT_EQ(manager->BuildingList.size(), static_cast<size_t>(BuildingManager::POOL_SIZE));
  for (const Ref<Object>& block : manager->BuildingList) {
    EXPECT_FALSE(block->ActiveSelf());
    EXPECT_EQ(block->GetTransform().Position(), BuildingManager::POOL_PARKING);
  }
  // The near blocks stand on their markers, pattern by pattern in their order.
  const std::vector<Object*> near = RootsNamed("Pattern");
  const std::vector<std::string> patterns = {"Pattern1",  "Pattern2", "Pattern1", "Pattern9",
                                             "Pattern11", "Pattern9", "Pattern11"};
  for (size_t i = 0; i < 7; ++i) {
    EXPECT_EQ(near[i]->Name(), patterns[i]);
    EXPECT_TRUE(near[i]->ActiveSelf());
    EXPECT_EQ(near[i]->GetTransform().Position(), markers[i]->GetTransform().Position());
    EXPECT_EQ(near[i]->GetTransform().LocalScale(), markers[i]->GetTransform().LocalScale());
  }
}

TEST_F(BuildingManagerTest, ABallAsksForTheCellsAroundIt) {
  Run(12);
  ASSERT_EQ(manager->BuildingList.size(), static_cast<size_t>(BuildingManager::POOL_SIZE));
  struct Case {
    glm::vec3 pos;
    std::vector<Cell> cells;
  };
  const std::vector<Case> cases = {
      {{0, 50, 200}, {{0, 2}, {1, 2}, {-1, 2}}},
      {{100, 120, 400}, {{1, 4}, {2, 4}, {3, 4}, {0, 4}}},
      {{-100, 180, 400}, {{-1, 4}, {0, 4}, {-2, 4}, {-3, 4}, {1, 4}}},
      {{0, 50, 169.9f}, {}},
      {{0, 50, 170}, {{0, 2}, {1, 2}, {-1, 2}}},
  };
  for (const Case& c : cases) {
    manager->Reset();
    manager->CheckBuildingAtPosition(c.pos);
    EXPECT_EQ(manager->IdxList, c.cells) << c.pos.x << "," << c.pos.y << "," << c.pos.z;
    for (size_t i = 0; i < c.cells.size(); ++i) {
      const Object* block = manager->BuildingList[i].Get();
      EXPECT_TRUE(block->ActiveSelf());
      EXPECT_EQ(block->GetTransform().Position(), manager->CellPosition(c.cells[i]));
    }
  }
  EXPECT_EQ(manager->CellPosition({1, 4}), glm::vec3(93.0f, -23.9f, 4 * 93.0f + 77.0f));
}

TEST_F(BuildingManagerTest, TheThirtyFirstCellWrapsAndAResetHidesThePool) {
  Run(12);
  for (int i = 0; i < BuildingManager::POOL_SIZE - 1; ++i) manager->Active({i, 10});
  manager->Active({0, 10});  // a known cell: the same block again, nothing handed out
  EXPECT_EQ(manager->ActiveIndex, BuildingManager::POOL_SIZE - 1);
  manager->Active({BuildingManager::POOL_SIZE - 1, 10});
  EXPECT_EQ(manager->ActiveIndex, BuildingManager::POOL_SIZE);
  manager->Active({99, 10});
  EXPECT_EQ(manager->IdxList, std::vector<Cell>{Cell(99, 10)});
  EXPECT_EQ(manager->BuildingList[0]->GetTransform().Position(), manager->CellPosition({99, 10}));
  EXPECT_TRUE(manager->BuildingList[1]->ActiveSelf()) << "placed blocks stay until handed out again";

  manager->Reset();
  for (const Ref<Object>& block : manager->BuildingList) EXPECT_FALSE(block->ActiveSelf());
  manager->Active({5, 5});
  EXPECT_EQ(manager->BuildingList[0]->GetTransform().Position(), manager->CellPosition({5, 5}));
  EXPECT_EQ(manager->ActiveIndex, 1);
}

TEST_F(BuildingManagerTest, CellsAskedForBeforeThePoolLoadedAreIgnored) {
  manager->CheckBuildingAtPosition({0, 50, 200});
  EXPECT_TRUE(manager->IdxList.empty());
  EXPECT_EQ(manager->ActiveIndex, 0);
}

}  // namespace
}  // namespace slugger
