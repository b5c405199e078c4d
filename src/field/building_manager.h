// BuildingManager: the city beyond the stadium. Seven fixed near blocks and the ground grid are loaded
// by address in three waves and put on the scene's markers; a pool of thirty random blocks then loads in
// the background. A home-run ball calls CheckBuildingAtPosition for the cells ahead of it, and pool blocks
// are moved there and shown (the oldest reused once the pool is spent); the game manager's per-ball reset
// hides the pool. A flight never creates anything.
//
// Showing a block wakes every part of it (bodies, renderers), so the blocks of one request are not all
// shown in the same frame: those the ball could reach before the next frame is out are shown at once, the
// rest one a frame, in the order they were asked for. Asked for without a ball, or by a manager that gets
// no frames, every block is shown at once.
//
// A cell (i, j) sits at (i x 93, -23.9, j x 93 + 77). A load that yields nothing is skipped and the chain
// carries on, so a failed pool load only costs the pool that one block. Requests that arrive while the
// pool is still empty are dropped.
//
// The pool outlives its game: when the scene unloads, the blocks that never stood in the city are kept for
// the engine's run, and the next game's pool loads take a kept block of the pattern they drew, moved back
// into the scene at the moment a fresh one would be placed, instead of building it again. A block that
// never left its parking is what a fresh one is at that moment (hidden, parked, its parts as the template
// made them); one that stood in the city may have had parts knocked loose, and goes with its scene.
// Kept blocks that the next game did not draw wait for the games after it, at most a pool's worth of them
// besides the blocks of the game that just ended.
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
class Rigidbody;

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
  // Blocks of a request shown per frame besides those the ball could reach.
  static constexpr int SHOWN_PER_FRAME = 1;
  // A waiting block is shown as soon as the ball, flying on as it flies now for this long, would come
  // within REACH_MARGIN of the block's parts: well over the longest frame a host runs.
  static constexpr float REACH_SECONDS = 0.25f;
  // Room for the ball's own size, grown in flight, and for parts knocked a little out of place.
  static constexpr float REACH_MARGIN = 10.0f;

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

  // Subscribes Reset to the game manager's reset and the keeping of the pool to the scene's unloading,
  // and starts the loading chain.
  void Start() override;

  // Fills the cells near a point in the ball's path: three in its row, one more toward its drift, and the
  // whole row of five when it flies high enough. With `ball`, the blocks it cannot reach yet wait their
  // turn; without, all are shown at once.
  void CheckBuildingAtPosition(const glm::vec3& pos, const Rigidbody* ball = nullptr);
  // Puts a pool block into the cell (again, when the cell already has one); a hidden block is shown at
  // once, or waits its turn when `waits`.
  void Active(Cell cell, bool waits = false);
  // Shows the waiting blocks that the ball could reach, and then the next one in turn.
  void Update() override;
  // Hides the whole pool and forgets every cell.
  void DeactiveAllBuilding();
  void Reset() { DeactiveAllBuilding(); }

  // The world position of a cell.
  glm::vec3 CellPosition(Cell cell) const;

  // Takes a placed block into the pool, hidden and parked, built from the template at `address`.
  void AddToPool(Object& block, const std::string& address);
  // The box around a block's root that its colliders fill, each taken as the sphere that holds its shape
  // at the part's scale; a block without colliders is the point of its root.
  static void PartsBox(const Object& block, glm::vec3& low, glm::vec3& high);

 private:
  AssetLoader* Loader();
  // Loads a near block (pattern InitBuildingIndex[index]) and places it on InitBuilding[index]; then runs
  // `next` when given, whether or not the load succeeded.
  void LoadNearBlock(size_t index, void (BuildingManager::*next)());
  void Init12();
  void InitOther();
  void PreLoadBuilding();
  // The pool block of a completed pool load: a kept one of its pattern when there is one, else one
  // placed from the template.
  Object* TakePoolBlock(const std::string& address, AssetHandle handle, bool succeeded);
  // Keeps the pool's blocks that never stood in the city for the next game, with up to a pool's worth of
  // blocks kept before and not taken.
  void KeepPool();
  // Puts a loaded instance in the scene, or nothing (logged by the loader) when the load failed.
  Object* Place(AssetHandle handle, bool succeeded);

  // Shows the waiting blocks within the ball's reach, then up to `more` of the others in turn.
  void ShowWaiting(int more);
  // Whether the ball, flying on as it flies now, could come near the block of pool entry `entry`.
  bool InReach(size_t entry) const;

  // Per entry of BuildingList that this manager loaded: its address, whether it has stood in the city,
  // and the box its parts fill around its root, as built.
  struct PoolEntry {
    std::string address;
    bool shown = false;
    glm::vec3 low{0.0f};
    glm::vec3 high{0.0f};
  };
  std::vector<PoolEntry> _poolEntries;
  // Pool entries moved into their cells and not shown yet, in the order they were asked for.
  std::vector<size_t> _waiting;
  // The ball the waiting blocks are shown ahead of.
  Ref<const Rigidbody> _ball;
};

}  // namespace slugger
