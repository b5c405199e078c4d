/*
 * Fills the city around the field and streams further blocks in under a flying ball. Loading is a
 * chain of callbacks: Start asks for the first near block, then come Init12, InitOther and
 * PreLoadBuilding, which fills a pool of hidden blocks. During a flight CheckBuildingAtPosition
 * picks the cells near the ball, Active gives each a pool block, and ShowWaiting, driven from
 * there and by Update, spreads their activation over frames. BuildingList and _poolEntries share
 * one index, which IdxList and _waiting also rely on. KeepPool hands untouched blocks to the next
 * game through the engine's run state.
 */
#include "field/building_manager.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "game/game_manager.h"
#include "platform/assets/asset_loader.h"
#include "platform/log/log.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/text/text_format.h"

namespace slugger {
namespace {

// The pool blocks kept from the last game, with the addresses they were built from; for as long as the
// engine runs, so a second engine never meets the first one's blocks.
struct KeptPool {
  struct Block {
    std::string address;
    Ref<Object> object;
  };
  std::vector<Block> blocks;
};

}  // namespace

void BuildingManager::Bind(Binder<BuildingManager>& b) {
  b.Field("FirstGrid", &BuildingManager::FirstGrid);
  b.Field("InitBuilding", &BuildingManager::InitBuilding);
}

void BuildingManager::Start() {
  if (GameManager* game = GameManager::Instance()) {
    game->OnResetViewGame().Subscribe(this, &BuildingManager::Reset);
  } else {
    Log::Warning("BuildingManager: no GameManager in the scene; the pool is never cleared between balls");
  }
  // KeepPool has to run while the scene's blocks still exist, so it hangs on the unloading event.
  GetEngine().SceneUnloading().Subscribe(this, &BuildingManager::KeepPool);
  IdxList.reserve(POOL_SIZE);  // a cell per pool entry at most: a flight's streaming adds none
  LoadNearBlock(0, &BuildingManager::Init12);
}

AssetLoader* BuildingManager::Loader() {
  AssetLoader* loader = GetEngine().GetSystem<AssetLoader>();
  if (loader == nullptr) Log::Warning("BuildingManager: no asset loader; the city stays empty");
  return loader;
}

// Consumes the handle: it is released whether or not the load succeeded, but only after the
// instance is made. Callers must not use it again and must expect null.
Object* BuildingManager::Place(AssetHandle handle, bool succeeded) {
  AssetLoader* loader = Loader();
  if (loader == nullptr) return nullptr;
  Object* placed = succeeded ? loader->Instantiate(handle) : nullptr;
  loader->Release(handle);
  return placed;
}

// Loads one near block and sets it where its marker stands; with no marker it stays as
// instantiated. The index must lie inside InitBuildingIndex, as only InitBuilding is checked here.
void BuildingManager::LoadNearBlock(size_t index, void (BuildingManager::*next)()) {
  AssetLoader* loader = Loader();
  if (loader == nullptr) return;
  const std::string address = FormatText(PATTERN_ADDRESS_FORMAT, InitBuildingIndex[index]);
  loader->LoadTemplateAsync(address, *this, [this, index, next](AssetHandle handle, bool succeeded) {
    if (Object* block = Place(handle, succeeded)) {
      block->SetActive(true);
      const Object* marker = index < InitBuilding.size() ? InitBuilding[index].Get() : nullptr;
      if (marker != nullptr) {
        block->GetTransform().SetPosition(marker->GetTransform().Position());
        block->GetTransform().SetLocalScale(marker->GetTransform().LocalScale());
      }
    }
    // Runs after a failed load too, so one absent block does not stop the chain.
    if (next != nullptr) (this->*next)();
  });
}

// Both loads go out together, but only block 2 carries the chain on; otherwise InitOther would run
// twice.
void BuildingManager::Init12() {
  LoadNearBlock(1, nullptr);
  LoadNearBlock(2, &BuildingManager::InitOther);
}

void BuildingManager::InitOther() {
  if (AssetLoader* loader = Loader()) {
    loader->LoadTemplateAsync(GRID_ADDRESS, *this, [this](AssetHandle handle, bool succeeded) {
      Object* grid = Place(handle, succeeded);
      if (grid == nullptr) return;
      grid->SetActive(true);
      if (const Object* marker = FirstGrid.Get()) {
        Transform& transform = grid->GetTransform();
        transform.SetLocalEulerAngles(marker->GetTransform().LocalEulerAngles());
        transform.SetPosition(marker->GetTransform().Position());
        transform.SetLocalScale(marker->GetTransform().LocalScale());
      }
    });
  }
  for (size_t index = 3; index < InitBuildingIndex.size(); ++index) {
    // Only the last index starts the pool, so it is filled once. Earlier blocks may still be
    // loading at that moment.
    const bool last = index + 1 == InitBuildingIndex.size();
    LoadNearBlock(index, last ? &BuildingManager::PreLoadBuilding : nullptr);
  }
}

void BuildingManager::PreLoadBuilding() {
  AssetLoader* loader = Loader();
  if (loader == nullptr) return;
  BuildingList.reserve(POOL_SIZE);
  _poolEntries.reserve(POOL_SIZE);
  for (int i = 0; i < POOL_SIZE; ++i) {
    const int pattern = GetEngine().Random().Range(1, PATTERN_COUNT);
    std::string address = FormatText(PATTERN_ADDRESS_FORMAT, pattern);
    // The address is captured by value because the callback can outlive this pass of the loop.
    // Entries are added as loads finish, and a failed one leaves the pool a block smaller.
    loader->LoadTemplateAsync(address, *this, [this, address](AssetHandle handle, bool succeeded) {
      Object* block = TakePoolBlock(address, handle, succeeded);
      if (block != nullptr) AddToPool(*block, address);
    });
  }
}

Object* BuildingManager::TakePoolBlock(const std::string& address, AssetHandle handle, bool succeeded) {
  auto& kept = GetEngine().RunState<KeptPool>().blocks;
  const auto match = std::find_if(kept.begin(), kept.end(), [&address](const KeptPool::Block& block) {
    return block.address == address && block.object;
  });
  // A kept block is used only when the template load succeeded; a failed load ends in Place, which
  // releases the handle and returns null.
  if (!succeeded || match == kept.end()) return Place(handle, succeeded);
  if (AssetLoader* loader = Loader()) loader->Release(handle);
  // The pointer is taken out before erase, which invalidates match. Erasing also keeps the block
  // from being handed out twice.
  Object* block = match->object.Get();
  kept.erase(match);
  GetEngine().MoveToActiveScene(*block);
  return block;
}

void BuildingManager::KeepPool() {
  Engine& engine = GetEngine();
  auto& kept = engine.RunState<KeptPool>().blocks;
  // What this game did not take stays for the next one, the oldest going first once there are more
  // than the pool again.
  std::erase_if(kept, [](const KeptPool::Block& block) { return !block.object; });
  // The size is compared first because the subtraction is unsigned and would wrap for a short
  // list. Were POOL_SIZE 30, 34 leftovers would lose the 4 at the front, which are the oldest
  // since new ones go to the back.
  const size_t leftovers = kept.size() > static_cast<size_t>(POOL_SIZE) ? kept.size() - POOL_SIZE : 0;
  for (size_t i = 0; i < leftovers; ++i) engine.Destroy(*kept[i].object);
  kept.erase(kept.begin(), kept.begin() + static_cast<std::ptrdiff_t>(leftovers));
  for (size_t i = 0; i < BuildingList.size() && i < _poolEntries.size(); ++i) {
    Object* block = BuildingList[i].Get();
    // A block that stood in the city may have had parts knocked loose by the ball; only one that never
    // left its parking, still at the scene's root, is as it was built.
    if (block == nullptr || _poolEntries[i].shown || block->Parent() != nullptr) continue;
    engine.DontDestroyOnLoad(*block);
    kept.push_back({_poolEntries[i].address, Ref<Object>(*block)});
  }
}

// Measures the box relative to the block's root but along the world's axes, so it stays valid when
// Active moves the block, though not if it were turned or rescaled. Starting from zero, the box
// includes the root itself.
void BuildingManager::PartsBox(const Object& block, glm::vec3& low, glm::vec3& high) {
  std::vector<Collider*> colliders;
  block.GetComponentsInChildren(colliders, true);
  const glm::vec3 root = block.GetTransform().Position();
  low = high = glm::vec3(0.0f);
  for (const Collider* collider : colliders) {
    const Transform& transform = collider->GetTransform();
    const glm::vec3 scale = glm::abs(transform.LossyScale());
    // A sphere scaled by the largest axis covers the collider however it is turned. Radius 2 at
    // scale (1, 3, 1) becomes 6; centred 10 along x it spans 4 to 16, and the box runs from 0 to
    // 16.
    const float radius = collider->BoundingRadius() * std::max({scale.x, scale.y, scale.z});
    const glm::vec3 centre = transform.TransformPoint(collider->center) - root;
    low = glm::min(low, centre - radius);
    high = glm::max(high, centre + radius);
  }
}

void BuildingManager::AddToPool(Object& block, const std::string& address) {
  block.SetActive(false);
  block.GetTransform().SetPosition(POOL_PARKING);
  BuildingList.emplace_back(block);
  // Added right after the block so that both lists keep the same index.
  PoolEntry& entry = _poolEntries.emplace_back(PoolEntry{address});
  PartsBox(block, entry.low, entry.high);
  // Every block may wait at once: a request never makes the list grow.
  _waiting.reserve(std::max(BuildingList.size(), static_cast<size_t>(POOL_SIZE)));
}

glm::vec3 BuildingManager::CellPosition(Cell cell) const {
  return {static_cast<float>(cell.x * size), CELL_Y, static_cast<float>(cell.y * size) + CELL_Z_OFFSET};
}

void BuildingManager::CheckBuildingAtPosition(const glm::vec3& pos, const Rigidbody* ball) {
  if (pos.z < FIRST_ROW_Z) return;
  // Waiting blocks are shown by the manager's frames: one that gets none shows every block at once.
  const bool waits = ball != nullptr && IsActiveAndEnabled();
  _ball = ball;
  const auto cellSize = static_cast<float>(size);
  // Rounds to the nearest cell: with a size of 40, x = 130 gives 3.25 and so cell 3.
  const int cx = static_cast<int>(std::rint(pos.x / cellSize));
  const int cz = static_cast<int>(std::rint(pos.z / cellSize));
  Active({cx, cz}, waits);
  Active({cx + 1, cz}, waits);
  if (pos.x > 0.0f) {
    Active({cx + 2, cz}, waits);
    // Height widens the row behind the ball. In cell 3 with x above 0 and y = 180, cells 3, 4, 5,
    // 2 and 1 are asked for in that order; the later request for 2 normally finds it known.
    if (pos.y > 100.0f) Active({cx - 1, cz}, waits);
    if (pos.y > 170.0f) Active({cx - 2, cz}, waits);
  }
  Active({cx - 1, cz}, waits);
  if (pos.x < 0.0f) {
    Active({cx - 2, cz}, waits);
    if (pos.y > 100.0f) Active({cx + 1, cz}, waits);
    if (pos.y > 170.0f) Active({cx + 2, cz}, waits);
  }
  // Blocks the ball could soon reach are shown at once; zero leaves the others to Update.
  if (waits) ShowWaiting(0);
}

void BuildingManager::Active(Cell cell, bool waits) {
  if (BuildingList.empty()) return;
  // Once every entry is in use, assignment starts over at entry 0. Blocks of the earlier round
  // stay visible where they are until their entry is reused.
  if (ActiveIndex > static_cast<int>(BuildingList.size()) - 1) {
    IdxList.clear();
    ActiveIndex = 0;
  }
  size_t entry = 0;
  bool known = false;
  for (size_t i = 0; i < IdxList.size(); ++i) {
    if (IdxList[i] == cell) {
      entry = i;
      known = true;
      break;
    }
  }
  // IdxList and ActiveIndex grow and reset together, so a cell's place in IdxList is also its pool
  // entry, and a new cell takes the next one.
  if (!known) entry = static_cast<size_t>(ActiveIndex);
  Object* block = BuildingList[entry].Get();
  if (block == nullptr) {
    Log::Warning("BuildingManager: pool block " + std::to_string(entry) + " is gone; the cell stays empty");
  } else {
    // A block already standing in its cell is left alone: moving it to where it is would wake its bodies.
    const glm::vec3 position = CellPosition(cell);
    if (block->GetTransform().Position() != position) block->GetTransform().SetPosition(position);
    if (waits && !block->ActiveSelf()) {
      // An entry waits at most once, which keeps the list within the space AddToPool reserved.
      if (std::find(_waiting.begin(), _waiting.end(), entry) == _waiting.end()) _waiting.push_back(entry);
    } else {
      std::erase(_waiting, entry);
      block->SetActive(true);
    }
    // Set even while the block is only waiting: it has left its parking, and KeepPool will not
    // carry it over.
    if (entry < _poolEntries.size()) _poolEntries[entry].shown = true;
  }
  // The cell is recorded even when its block is gone, or the indices of later cells would shift.
  if (!known) {
    IdxList.push_back(cell);
    ++ActiveIndex;
  }
}

void BuildingManager::Update() {
  if (!_waiting.empty()) ShowWaiting(SHOWN_PER_FRAME);
}

bool BuildingManager::InReach(size_t entry) const {
  const Rigidbody* ball = _ball.Get();
  const Object* block = BuildingList[entry].Get();
  // Without a ball or block to measure, the answer is yes, so the entry leaves the waiting list
  // instead of staying there for good.
  if (ball == nullptr || block == nullptr || entry >= _poolEntries.size()) return true;
  const glm::vec3 root = block->GetTransform().Position();
  const glm::vec3 low = root + _poolEntries[entry].low;
  const glm::vec3 high = root + _poolEntries[entry].high;
  const glm::vec3 at = ball->Position();
  // Clamping gives the box's nearest point: a ball at x = 1 beside a box from 4 to 16 is 3 away,
  // and one inside is 0 away.
  const float distance = glm::length(glm::clamp(at, low, high) - at);
  return distance <= glm::length(ball->Velocity()) * REACH_SECONDS + REACH_MARGIN;
}

void BuildingManager::ShowWaiting(int more) {
  // Shown in the order asked for; one a frame besides those the ball has come near.
  size_t kept = 0;
  for (size_t i = 0; i < _waiting.size(); ++i) {
    const size_t entry = _waiting[i];
    const bool near = InReach(entry);
    if (!near && more <= 0) {
      // Packs the remaining entries to the front in order; kept never passes i. With 5, 7 and 9
      // waiting, more = 1 and only 7 near, 5 uses the allowance, 7 is free and 9 stays.
      _waiting[kept++] = entry;
      continue;
    }
    if (!near) --more;
    if (Object* block = BuildingList[entry].Get()) block->SetActive(true);
  }
  _waiting.resize(kept);
}

void BuildingManager::DeactiveAllBuilding() {
  IdxList.clear();
  ActiveIndex = 0;
  // Emptied along with the hiding, or Update would switch blocks on again. The shown marks remain,
  // so used blocks are still left out by KeepPool.
  _waiting.clear();
  _ball.Reset();
  for (const Ref<Object>& block : BuildingList) {
    if (Object* live = block.Get()) live->SetActive(false);
  }
}

}  // namespace slugger
