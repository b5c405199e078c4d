#include "platform/assets/asset_loader.h"

#include <algorithm>
#include <iterator>

#include "platform/assets/resources.h"
#include "platform/log/log.h"
#include "platform/scene/component.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_loader.h"

namespace slugger {

AssetLoader::AssetLoader(Engine& engine, SceneLoader& loader) : _engine(engine), _loader(loader) {}

AssetLoader::~AssetLoader() = default;

AssetHandle AssetLoader::LoadTemplateAsync(std::string_view address, Completion done) {
  return Enqueue(AssetHandle::Kind::Template, address, nullptr, std::move(done));
}

AssetHandle AssetLoader::LoadTemplateAsync(std::string_view address, const Component& requester, Completion done) {
  return Enqueue(AssetHandle::Kind::Template, address, &requester, std::move(done));
}

AssetHandle AssetLoader::Enqueue(AssetHandle::Kind kind, std::string_view address, const Component* requester,
                                 Completion done) {
  // Incrementing first makes 1 the first id, which leaves 0 for the invalid handle.
  const AssetHandle handle{++_nextId, kind};
  HandleState state;
  if (requester) {
    state.bound = true;
    // The life token outlives the check it serves: later steps read `alive` from it without
    // touching the component, which may be gone by then.
    state.requester = requester->Life();
  }
  _handles.emplace(handle.id, std::move(state));
  // A request made in frame 10 is due in frame 12.
  _requests.push_back({handle, std::string(address), _engine.Clock().FrameIndex() + LATENCY_FRAMES, std::move(done)});
  return handle;
}

AssetHandle::Status AssetLoader::Status(AssetHandle handle) const {
  // Ids are handed out in sequence, so with `_nextId` at 3, id 4 was never issued, while id 2
  // without an entry has been released.
  if (!handle.IsValid() || handle.id > _nextId) return AssetHandle::Status::Invalid;
  auto it = _handles.find(handle.id);
  // Released handles (and dropped requests) leave no state behind.
  return it == _handles.end() ? AssetHandle::Status::Released : it->second.status;
}

Object* AssetLoader::PlaceTemplate(Engine& engine, std::string_view path, Object* parent, std::string_view caller) {
  AssetLoader* assets = engine.GetSystem<AssetLoader>();
  if (assets == nullptr) {
    Log::Warning(std::string(caller) + ": no asset loader to place \"" + std::string(path) + "\"");
    return nullptr;
  }
  return assets->Loader().Instantiate(engine, path, parent);
}

Object* AssetLoader::Instantiate(AssetHandle handle, Object* parent) {
  auto it = _handles.find(handle.id);
  Asset* asset =
      (it != _handles.end() && it->second.status == AssetHandle::Status::Loaded) ? it->second.asset : nullptr;
  if (!asset || asset->kind != AssetHandle::Kind::Template) {
    Log::Error("An asset handle cannot be placed: it holds no loaded template (pending, failed or released)");
    return nullptr;
  }
  Object* placed = _loader.Instantiate(_engine, asset->address, parent);
  // Recording the object's life lets the asset stay after the handle is released, until a later
  // sweep finds the object dead.
  if (placed) asset->placed.push_back(placed->Life());
  return placed;
}

void AssetLoader::Release(AssetHandle handle) {
  auto it = _handles.find(handle.id);
  if (it != _handles.end()) ReleaseState(handle.id, it->second);
}

void AssetLoader::ReleaseState(uint64_t id, HandleState& state) {
  Asset* asset = state.asset;
  // `state` refers into the map and dangles after this erase, which is why the asset pointer is
  // copied out first.
  _handles.erase(id);  // a pending request of this handle finds no state and is skipped
  if (asset) {
    --asset->handleUsers;
    UnloadIfUnused(asset);
  }
}

bool AssetLoader::Unused(Asset& asset) {
  std::erase_if(asset.placed, [](const LifeHandle& life) { return !life->alive; });
  return asset.handleUsers <= 0 && asset.placed.empty();
}

void AssetLoader::UnloadIfUnused(Asset* asset) {
  if (!Unused(*asset)) return;
  std::erase_if(_assets, [asset](const std::unique_ptr<Asset>& owned) { return owned.get() == asset; });
}

size_t AssetLoader::PendingCount() const {
  // Released requests stay queued until due, so the queue's size would count too many: three
  // queued with one released gives 2.
  return static_cast<size_t>(std::count_if(_requests.begin(), _requests.end(),
                                           [this](const Request& r) { return _handles.contains(r.handle.id); }));
}

bool AssetLoader::IsLoaded(AssetHandle::Kind kind, std::string_view address) const {
  return std::any_of(_assets.begin(), _assets.end(),
                     [&](const auto& asset) { return asset->kind == kind && asset->address == address; });
}

// Requests for one kind and address share an entry, whose pointer survives growth of the vector
// because the entry is separately owned. A new entry has no users yet, so the caller must count
// its handle before anything calls UnloadIfUnused. A failure leaves no entry, so a later request
// tries again.
AssetLoader::Asset* AssetLoader::Load(AssetHandle::Kind kind, const std::string& address) {
  for (const auto& asset : _assets) {
    if (asset->kind == kind && asset->address == address) return asset.get();
  }
  switch (kind) {
    case AssetHandle::Kind::Template: {
      // A template is loaded once its file has been read and parsed; placing it builds from that.
      std::string error;
      if (!_loader.GetResources().Read(address, error)) {
        Log::Error("Asset \"" + address + "\" failed to load: " + error);
        return nullptr;
      }
      break;
    }
  }
  _assets.push_back(std::make_unique<Asset>(Asset{kind, address, 0, {}}));
  return _assets.back().get();
}

void AssetLoader::DropDeadUsers() {
  // A requester or a placed object dies only by being destroyed, which changes the engine's structure:
  // while that stands still, nothing has died since the last look.
  const uint64_t structure = _engine.StructureVersion();
  if (structure == _checkedStructure) return;
  _checkedStructure = structure;
  for (auto it = _handles.begin(); it != _handles.end();) {
    const auto next = std::next(it);  // releasing erases only this entry
    if (it->second.bound && !it->second.requester->alive) ReleaseState(it->first, it->second);
    it = next;
  }
  std::erase_if(_assets, [](const std::unique_ptr<Asset>& asset) { return Unused(*asset); });
}

void AssetLoader::OnLoadCompletions() {
  DropDeadUsers();
  const uint64_t frame = _engine.Clock().FrameIndex();
  // Every request has the same latency, so the due ones are at the front, in request order. A completion
  // may request more; those are due later and stay queued.
  while (!_requests.empty() && _requests.front().dueFrame <= frame) {
    // Moved out of the queue before the callback runs, since a completion may append to the queue.
    Request request = std::move(_requests.front());
    _requests.pop_front();
    auto it = _handles.find(request.handle.id);
    if (it == _handles.end()) continue;  // released before it completed
    if (it->second.bound && !it->second.requester->alive) {
      ReleaseState(it->first, it->second);  // destroyed by an earlier completion of this step
      continue;
    }
    Asset* asset = Load(request.handle.kind, request.address);
    it = _handles.find(request.handle.id);
    if (asset) {
      ++asset->handleUsers;
      it->second.asset = asset;
      it->second.status = AssetHandle::Status::Loaded;
    } else {
      it->second.status = AssetHandle::Status::Failed;
    }
    // Called last, with the status already set, so the completion can place or release its handle
    // at once.
    if (request.done) request.done(request.handle, asset != nullptr);
  }
}

}  // namespace slugger
