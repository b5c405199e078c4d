// AssetLoader: asynchronous loads by address. A request completes in the load-completion step of the
// frame LATENCY_FRAMES after the one it was made in (or after the last frame, when made between frames),
// requests in the order they were made. The completion gets the handle and whether the load succeeded;
// a missing or unreadable address fails, with an error logged that names it.
//
// Ownership: a loaded asset stays loaded while it has users: every handle not yet released, and every
// object put in place from it until that object is destroyed. Releasing a handle after placing the asset
// therefore never frees what is still shown; an asset with no users left is unloaded at once on release,
// or in the next completion step once its last placed object has been destroyed.
//
// A request belongs to the component that made it: if that component is destroyed first (a scene reload
// destroys the whole scene) the completion is dropped, never called, and the handle is released for it.
// Main thread only; InstallSystems adds it when given the scene loader.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/asset_handle.h"
#include "platform/scene/engine_system.h"
#include "platform/scene/life_token.h"

namespace slugger {

class Component;
class Engine;
class Object;
class SceneLoader;

class AssetLoader : public EngineSystem {
 public:
  static constexpr uint64_t LATENCY_FRAMES = 2;
  using Completion = std::function<void(AssetHandle handle, bool succeeded)>;

  AssetLoader(Engine& engine, SceneLoader& loader);
  ~AssetLoader() override;

  // Loads the object template at `address` ("Prefabs/Chara/05_monk").
  AssetHandle LoadTemplateAsync(std::string_view address, Completion done);
  AssetHandle LoadTemplateAsync(std::string_view address, const Component& requester, Completion done);

  AssetHandle::Status Status(AssetHandle handle) const;
  // Places a loaded template under `parent` (the active scene's root when null); the placed object is a
  // user of the asset until it is destroyed. nullptr (logged) when the handle holds no loaded template.
  Object* Instantiate(AssetHandle handle, Object* parent = nullptr);
  // The handle stops using its asset; a pending request is dropped. Releasing again changes nothing.
  void Release(AssetHandle handle);

  bool IsLoaded(AssetHandle::Kind kind, std::string_view address) const;
  // Requests not yet completed, released or dropped.
  size_t PendingCount() const;

  void OnLoadCompletions() override;

  // The loader that builds templates, for game code that places a built-in template at once (a stadium,
  // a flag) rather than through an asynchronous request.
  SceneLoader& Loader() const { return _loader; }
  // Places the built-in template at `path` under `parent` at once, through the engine's asset loader;
  // nullptr when it cannot. A missing loader is logged as "<caller>: no asset loader to place ..."; a
  // content error is logged by the scene loader.
  static Object* PlaceTemplate(Engine& engine, std::string_view path, Object* parent, std::string_view caller);

 private:
  struct Asset {
    AssetHandle::Kind kind;
    std::string address;
    int handleUsers = 0;
    std::vector<LifeHandle> placed;  // liveness of what was put in place from it
  };
  struct HandleState {
    AssetHandle::Status status = AssetHandle::Status::Pending;
    Asset* asset = nullptr;
    bool bound = false;
    LifeHandle requester;
  };
  struct Request {
    AssetHandle handle;
    std::string address;
    uint64_t dueFrame;
    Completion done;
  };

  AssetHandle Enqueue(AssetHandle::Kind kind, std::string_view address, const Component* requester, Completion done);
  // Loads the asset of a due request; nullptr (logged) on failure.
  Asset* Load(AssetHandle::Kind kind, const std::string& address);
  void ReleaseState(uint64_t id, HandleState& state);
  // Forgets the asset's placed objects that are gone; true when nothing uses it any more.
  static bool Unused(Asset& asset);
  void UnloadIfUnused(Asset* asset);
  // Releases the handles of destroyed requesters and unloads what nothing uses any more.
  void DropDeadUsers();

  Engine& _engine;
  SceneLoader& _loader;
  uint64_t _nextId = 0;
  uint64_t _checkedStructure = ~uint64_t{0};  // the engine's structure when DropDeadUsers last looked
  std::deque<Request> _requests;
  std::map<uint64_t, HandleState> _handles;
  std::vector<std::unique_ptr<Asset>> _assets;
};

}  // namespace slugger
