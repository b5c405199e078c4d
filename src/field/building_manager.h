// BuildingManager: the city beyond the stadium. A fixed near city of seven blocks and a ground grid is
// loaded by address in three waves and placed on the scene's markers; then a pool of thirty random blocks
// loads in the background. A home-run ball asks for the cells ahead of it (CheckBuildingAtPosition) and
// pool blocks are moved there and shown, the oldest recycled when the pool runs out; the game manager's
// reset after every ball hides the pool again. Nothing is created during a flight.
//
// A cell (i, j) stands at (i x 93, -23.9, j x 93 + 77). A load that yields nothing is skipped: the chain
// goes on, and a failed pool load leaves the pool one block smaller. Cells asked for before any pool
// block has loaded are ignored.
#pragma once

#include <array>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/assets/asset_handle.h"
#include "platform/scene/binder.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace slugger {

class AssetLoader;
class Object;

class BuildingManager : public Component {
 public:
  static constexpr std::string_view PATTERN_ADDRESS_FORMAT = "Assets/Building/Pattern{0}.prefab";
  static constexpr std::string_view GRID_ADDRESS = "Assets/Building/Grid.prefab";
  static constexpr int PATTERN_COUNT = 11;
  static constexpr int POOL_SIZE = 30;
  static constexpr float CELL_Y = -23.9f;
  static constexpr float CELL_Z_OFFSET = 77.0f;
  // A ball nearer than this asks for nothing.
  static constexpr float FIRST_ROW_Z = 170.0f;
  // Where pool blocks wait while hidden.
  static constexpr glm::vec3 POOL_PARKING{0.0f, 0.0f, -1000.0f};

  using Cell = glm::ivec2;

  // Scene-supplied markers.
  Ref<Object> FirstGrid;
  std::vector<Ref<Object>> InitBuilding;
  // The pattern number of each near block.
  std::array<int, 7> InitBuildingIndex{1, 2, 1, 9, 11, 9, 11};
  // The pool, in the order its loads completed.
  std::vector<Ref<Object>> BuildingList;
  // The cell that pool entry i stands in, for i below ActiveIndex.
  std::vector<Cell> IdxList;
  int ActiveIndex = 0;
  // The cell size of the city grid.
  int size = 93;

  static void Bind(Binder<BuildingManager>& b);

  // Subscribes Reset to the game manager's reset and starts the loading chain.
  void Start() override;

  // Makes sure blocks stand in the cells around a point ahead of the ball: the row of three around it,
  // one more on the side it drifts to, the full row of five the higher it flies.
  void CheckBuildingAtPosition(const glm::vec3& pos);
  // Puts a pool block into the cell (again, when the cell already has one).
  void Active(Cell cell);
  // Hides the whole pool and forgets every cell.
  void DeactiveAllBuilding();
  void Reset() { DeactiveAllBuilding(); }

  // The world position of a cell.
  glm::vec3 CellPosition(Cell cell) const;

 private:
  AssetLoader* Loader();
  // Loads a near block (pattern InitBuildingIndex[index]) and places it on InitBuilding[index]; then runs
  // `next` when given, whether or not the load succeeded.
  void LoadNearBlock(size_t index, void (BuildingManager::*next)());
  void Init12();
  void InitOther();
  void PreLoadBuilding();
  // Puts a loaded instance in the scene, or nothing (logged by the loader) when the load failed.
  Object* Place(AssetHandle handle, bool succeeded);
};

}  // namespace slugger
