// The city beyond the stadium: the near city in its three waves on the scene's markers, the pool of
// thirty blocks, the cells a flying ball asks for, the wrap after thirty cells and the reset, and the pool
// kept from one game to the next.
#include "field/building_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <typeinfo>
#include <vector>

#include <glm/gtx/string_cast.hpp>

#include "app/engine_systems.h"
#include "platform/assets/resources.h"
#include "platform/log/log.h"
#include "platform/physics/rigidbody.h"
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

  // With a start position of 0, rfind can match only at the beginning, which makes this a prefix
  // test. Only roots are searched, so "Grid" finds the loaded grid and not "GridMarker", a child
  // of the field.
  std::vector<Object*> RootsNamed(const std::string& prefix) {
    std::vector<Object*> found;
    for (const auto& object : engine.ActiveScene().Roots()) {
      if (object->Name().rfind(prefix, 0) == 0) found.push_back(object.get());
    }
    return found;
  }

  // The order of these members matters: the loader is built on the resources, and the engine's
  // asset system on the loader. They are destroyed in reverse, so the engine goes before what it
  // uses.
  Resources resources{SLUGGER_TEST_FIXTURES "/content"};
  SceneLoader loader{resources};
  Engine engine;
  std::vector<Object*> markers;
  BuildingManager* manager = nullptr;
};

// The counts add up over the waves: 1, then 1 + 2 = 3, then 3 + 4 = 7. The small frame steps
// between the checks catch a wave that comes too early as well as one that comes too late.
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
  // Asserted, because the loop below would pass without checking anything on an empty pool.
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
  // The waves and the pool are complete after ten frames in the test above; twelve leave a margin.
  Run(12);
  ASSERT_EQ(manager->BuildingList.size(), static_cast<size_t>(BuildingManager::POOL_SIZE));
  struct Case {
    glm::vec3 pos;
    std::vector<Cell> cells;
  };
  // The higher the ball, the more cells it asks for: three at 50, four at 120 and five at 180. The
  // two rows at 169.9 and 170 fix the distance at which asking begins. The order of the cells
  // counts too, as the blocks are handed out in it.
  const std::vector<Case> cases = {
      {{0, 50, 200}, {{0, 2}, {1, 2}, {-1, 2}}},
      {{100, 120, 400}, {{1, 4}, {2, 4}, {3, 4}, {0, 4}}},
      {{-100, 180, 400}, {{-1, 4}, {0, 4}, {-2, 4}, {-3, 4}, {1, 4}}},
      {{0, 50, 169.9f}, {}},
      {{0, 50, 170}, {{0, 2}, {1, 2}, {-1, 2}}},
  };
  for (const Case& c : cases) {
    // Starts the hand-out at the first block again, which lets cell i be compared with block i
    // below.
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

// Showing a block wakes all its parts, so the blocks of one request that the ball cannot reach yet come
// one a frame, in the order asked for; one the ball could reach is shown at once, and so is a waiting one
// the ball comes near later. The fixture's blocks have no colliders: each is the point of its root.
TEST_F(BuildingManagerTest, BlocksOutOfTheBallsReachComeOneAFrameInTheOrderAskedFor) {
  Run(12);
  ASSERT_EQ(manager->BuildingList.size(), static_cast<size_t>(BuildingManager::POOL_SIZE));
  Object& ballObject = engine.CreateObject("Ball");
  Rigidbody& ball = ballObject.AddComponent<Rigidbody>();
  ball.isKinematic = true;
  const glm::vec3 ahead{-100, 180, 400};
  const std::vector<Cell> cells = {{-1, 4}, {0, 4}, {-2, 4}, {-3, 4}, {1, 4}};
  const auto shown = [this] {
    std::vector<size_t> entries;
    for (size_t i = 0; i < manager->BuildingList.size(); ++i) {
      if (manager->BuildingList[i]->ActiveSelf()) entries.push_back(i);
    }
    return entries;
  };

  struct Case {
    const char* what;
    glm::vec3 ballAt;
    glm::vec3 velocity;
    std::vector<size_t> atOnce;
  };
  // Cell (0, 4) has its root at (0, -23.9, 449), pool entry 1.
  const std::vector<Case> cases = {
      {"high over the city", {-100, 180, 400}, {0, 0, 60}, {}},
      {"beside a block", {0, -18.9f, 452}, {0, -1, 0}, {1}},
      {"far off but fast enough to come near within the reach", {0, -23.9f, 449 - 40}, {0, 0, 130}, {1}},
      {"as far, slower", {0, -23.9f, 449 - 40}, {0, 0, 110}, {}},
  };
  for (const Case& c : cases) {
    manager->Reset();
    ballObject.GetTransform().SetPosition(c.ballAt);
    ball.SetVelocity(c.velocity);
    manager->CheckBuildingAtPosition(ahead, &ball);
    EXPECT_EQ(manager->IdxList, cells) << c.what << ": the same cells as ever";
    for (size_t i = 0; i < cells.size(); ++i) {
      EXPECT_EQ(manager->BuildingList[i]->GetTransform().Position(), manager->CellPosition(cells[i])) << c.what;
    }
    EXPECT_EQ(shown(), c.atOnce) << c.what;
  }

  // The last case's blocks wait; one comes each frame, and one the ball comes near comes at once.
  ballObject.GetTransform().SetPosition({-100, 180, 400});
  Run(1);
  EXPECT_EQ(shown(), (std::vector<size_t>{0}));
  ballObject.GetTransform().SetPosition(manager->CellPosition(cells[4]) + glm::vec3(0, 5, 0));
  Run(1);
  EXPECT_EQ(shown(), (std::vector<size_t>{0, 1, 4})) << "the next in turn, and the one the ball came near";
  ballObject.GetTransform().SetPosition({-100, 180, 400});
  Run(2);
  EXPECT_EQ(shown(), (std::vector<size_t>{0, 1, 2, 3, 4}));

  // A reset forgets the waiting blocks: none of them shows afterwards.
  manager->Reset();
  manager->CheckBuildingAtPosition(ahead, &ball);
  manager->Reset();
  Run(5);
  EXPECT_TRUE(shown().empty());

  // Without a ball every block of the request is shown at once.
  manager->CheckBuildingAtPosition(ahead);
  EXPECT_EQ(shown(), (std::vector<size_t>{0, 1, 2, 3, 4}));
}

TEST_F(BuildingManagerTest, TheThirtyFirstCellWrapsAndAResetHidesThePool) {
  Run(12);
  // Takes 29 of the 30 blocks, leaving one so that the repeated cell can be told from a new one by
  // ActiveIndex.
  for (int i = 0; i < BuildingManager::POOL_SIZE - 1; ++i) manager->Active({i, 10});
  manager->Active({0, 10});  // a known cell: the same block again, nothing handed out
  EXPECT_EQ(manager->ActiveIndex, BuildingManager::POOL_SIZE - 1);
  manager->Active({BuildingManager::POOL_SIZE - 1, 10});
  EXPECT_EQ(manager->ActiveIndex, BuildingManager::POOL_SIZE);
  // With all 30 blocks handed out, the next new cell clears the list of known cells and moves
  // block 0, which stood at (0, 10), to its own place.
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

// No frame has run, so the pool is still empty. The position is one that asks for three cells once
// the pool is there, so the empty list comes from the missing blocks and not from the place.
TEST_F(BuildingManagerTest, CellsAskedForBeforeThePoolLoadedAreIgnored) {
  manager->CheckBuildingAtPosition({0, 50, 200});
  EXPECT_TRUE(manager->IdxList.empty());
  EXPECT_EQ(manager->ActiveIndex, 0);
}

// What a block is as the game sees it: its tree, each object's flags and local placement, and each
// component's class and switch.
std::string Describe(const Object& object) {
  const Transform& transform = object.GetTransform();
  std::string text = object.Name() + (object.ActiveSelf() ? "+" : "-") + std::to_string(object.Layer()) +
                     object.Tag() + glm::to_string(transform.LocalPosition()) +
                     glm::to_string(transform.LocalEulerAngles()) + glm::to_string(transform.LocalScale()) + "[";
  for (const auto& component : object.Components()) {
    const Component& held = *component;
    text += std::string(typeid(held).name()) + (held.Enabled() ? "+ " : "- ");
  }
  for (const auto& child : object.Children()) text += Describe(*child);
  return text + "]";
}

// A game's scene: the city's markers and its manager, as the fixture builds them.
bool BuildCity(Engine& engine) {
  Object& root = engine.CreateObject("Field");
  auto& manager = root.AddComponent<BuildingManager>();
  for (int i = 0; i < 7; ++i) manager.InitBuilding.emplace_back(engine.CreateObject("Marker", &root));
  manager.FirstGrid = &engine.CreateObject("GridMarker", &root);
  return true;
}

size_t PersistentRoots(Engine& engine) { return engine.PersistentScene().Roots().size(); }

// The pool outlives its game: the next game's pool takes the blocks of the patterns it drew from the last
// one, each at the root of the new scene and just as a block built afresh would be there, and builds only
// the rest; a block that stood in the city (where the ball may knock its parts loose) is never taken, and
// no more than a pool's worth of blocks not taken waits besides the last game's, so nothing piles up.
TEST(BuildingPool, TheNextGameTakesTheUntouchedBlocksAsFreshOnesAndNothingPilesUp) {
  Resources resources{SLUGGER_TEST_FIXTURES "/content"};
  SceneLoader loader{resources};
  Engine engine;
  InstallSystems(engine, {.loader = &loader});
  engine.RegisterScene("City", 0, BuildCity);
  engine.LoadScene("City");
  engine.ApplyPendingSceneLoad();
  const auto run = [&engine](int frames) {
    for (int i = 0; i < frames; ++i) engine.Frame(1.0 / 60.0);
  };
  const auto manager = [&engine] { return engine.FindComponent<BuildingManager>(); };
  run(12);
  size_t reused = 0;
  for (int game = 2; game <= 5; ++game) {
    ASSERT_EQ(manager()->BuildingList.size(), static_cast<size_t>(BuildingManager::POOL_SIZE)) << "game " << game;
    // One block stands in the city and is knocked about, as a ball's impact does to its parts.
    manager()->Active({0, 3});
    const Ref<Object> shown = manager()->BuildingList[0];
    shown->GetTransform().SetLocalScale({1.0f, 0.5f, 2.0f});
    const std::vector<Ref<Object>> previous = manager()->BuildingList;

    engine.LoadScene("City");
    run(1);
    EXPECT_LE(PersistentRoots(engine), static_cast<size_t>(2 * BuildingManager::POOL_SIZE)) << "game " << game;
    run(12);
    EXPECT_FALSE(shown) << "game " << game << ": a block that stood in the city went with its scene";
    const auto& pool = manager()->BuildingList;
    ASSERT_EQ(pool.size(), static_cast<size_t>(BuildingManager::POOL_SIZE)) << "game " << game;
    // The pool's blocks sit in the scene where fresh ones would: the last roots, in the order of loading.
    const auto& roots = engine.ActiveScene().Roots();
    ASSERT_GE(roots.size(), pool.size());
    const size_t first = roots.size() - pool.size();
    for (size_t i = 0; i < pool.size(); ++i) EXPECT_EQ(roots[first + i].get(), pool[i].Get()) << i;
    for (const Ref<Object>& block : pool) {
      Object& pooled = *block;
      Object* fresh = loader.Instantiate(engine, "Assets/Building/" + pooled.Name() + ".prefab");
      ASSERT_NE(fresh, nullptr);
      fresh->SetActive(false);
      fresh->GetTransform().SetPosition(BuildingManager::POOL_PARKING);
      EXPECT_EQ(Describe(pooled), Describe(*fresh)) << "game " << game << ": " << pooled.Name();
      engine.Destroy(*fresh);
      reused += std::count_if(previous.begin(), previous.end(),
                              [&pooled](const Ref<Object>& kept) { return kept.Get() == &pooled; });
    }
    run(1);
  }
  EXPECT_GT(reused, 0u) << "blocks of the last game's pool came back";
}

// Kept blocks are the engine's: a second engine starts its pool from nothing.
TEST(BuildingPool, ASecondEngineBuildsItsOwnPool) {
  Resources resources{SLUGGER_TEST_FIXTURES "/content"};
  SceneLoader loader{resources};
  for (int run = 0; run < 2; ++run) {
    Engine engine;
    InstallSystems(engine, {.loader = &loader});
    engine.RegisterScene("City", 0, BuildCity);
    engine.LoadScene("City");
    engine.ApplyPendingSceneLoad();
    for (int i = 0; i < 12; ++i) engine.Frame(1.0 / 60.0);
    EXPECT_EQ(PersistentRoots(engine), 0u);
    const BuildingManager* manager = engine.FindComponent<BuildingManager>();
    ASSERT_NE(manager, nullptr);
    ASSERT_EQ(manager->BuildingList.size(), static_cast<size_t>(BuildingManager::POOL_SIZE)) << "run " << run;
    for (const Ref<Object>& block : manager->BuildingList) EXPECT_EQ(block->GetScene(), &engine.ActiveScene());
    engine.LoadScene("City");
    engine.Frame(1.0 / 60.0);  // the first engine ends with its pool kept
  }
}

}  // namespace
}  // namespace slugger
