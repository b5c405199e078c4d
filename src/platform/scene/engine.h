// Engine: owns the scenes, the clock, the timed sequences and the platform systems, and runs each frame in
// one fixed order that the game depends on:
//   input and native callbacks from the queue -> finished asynchronous loads -> Start of components that
//   became active -> the physics steps that are due (0.02 s, accumulated) -> Update -> timed sequences ->
//   tweens -> LateUpdate -> render -> deferred destruction -> pending scene load.
// While the application is paused only input, callbacks, rendering and the flushes run; no game time
// passes. Every step visits objects depth-first in scene order, the persistent scene first, and each
// object's components in the order of adding. One engine exists at a time (Engine::Current()); main thread.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/event/event.h"
#include "platform/scene/engine_system.h"
#include "platform/scene/frame_clock.h"
#include "platform/scene/game_random.h"
#include "platform/scene/object.h"
#include "platform/scene/ref.h"
#include "platform/scene/run_state_slots.h"
#include "platform/scene/scene.h"
#include "platform/sequence/sequence_runner.h"

namespace slugger {

class Engine {
 public:
  static constexpr double FIXED_STEP_SECONDS = 0.02;
  // Builds the objects of a scene into the (new, empty) active scene; false when the content failed.
  using SceneBuilder = std::function<bool(Engine&)>;

  explicit Engine(uint64_t seed = 1);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Current();
  static bool HasCurrent();

  // Objects. A new object goes under `parent`, or to the root of the active scene.
  Object& CreateObject(std::string name, Object* parent = nullptr);
  // Marks the object and its children now (references read empty, no more callbacks) and frees them at
  // this frame's deletion flush. With a delay, the engine keeps the timer, so it outlives its caller.
  void Destroy(Object& object);
  void Destroy(Object& object, float delaySeconds);
  // Moves a root object into the persistent scene so that it survives scene loads.
  void DontDestroyOnLoad(Object& object);
  // Moves a root object of the persistent scene back to the end of the active scene's roots, where a
  // new root would go; it then goes with the active scene.
  void MoveToActiveScene(Object& object);

  // While a build is open (the content loader building a tree), activation hooks wait; when the
  // outermost build closes, every active object's pending Awake and OnEnable run, depth-first.
  class Build {
   public:
    explicit Build(Engine& engine);
    ~Build();
    Build(const Build&) = delete;
    Build& operator=(const Build&) = delete;

   private:
    Engine& _engine;
  };

  // Scenes.
  void RegisterScene(std::string name, int buildIndex, SceneBuilder builder);
  // Loads the scene in place of the active one at the end of this frame (or of the next frame when
  // called between frames). Objects marked to survive loads are kept.
  void LoadScene(std::string_view name);
  // Applies a requested scene load now (start-up, and the script driver between frames).
  void ApplyPendingSceneLoad();
  bool HasPendingSceneLoad() const { return !_pendingScene.empty(); }
  Scene& ActiveScene() { return *_activeScene; }
  Scene& PersistentScene() { return *_persistentScene; }
  // Raised after the new scene's Awakes and before its first Start; carries the build index.
  Sink<int>& SceneLoaded() { return _sceneLoaded; }
  // Raised when a scene load begins, while the outgoing scene is still whole: what should outlive it
  // can still be moved to the persistent scene.
  Sink<>& SceneUnloading() { return _sceneUnloading; }

  // An object by path from a scene root, the active scene first; marked objects are not found.
  Object* Find(std::string_view path) const;
  // Every live object, depth-first, persistent scene first.
  void ForEachObject(const std::function<void(Object&)>& visit, bool includeInactive = true) const;
  // The first active, live component of type T in the loaded scenes.
  template <class T>
  T* FindComponent() const {
    T* found = nullptr;
    ForEachObjectUntil([&](Object& object) {
      if (!object.ActiveInHierarchy()) return false;
      T* candidate = object.GetComponent<T>();
      if (candidate == nullptr || candidate->IsMarked()) return false;
      found = candidate;
      return true;
    });
    return found;
  }

  // The frame.
  void Frame(double seconds);
  FrameClock& Clock() { return _clock; }
  const FrameClock& Clock() const { return _clock; }
  SequenceRunner& Sequences() { return _sequences; }
  // The game time, in clock ticks, of the latest physics step: what bodies show stands for that instant.
  int64_t FixedStepTicks() const { return _clock.GameTicks() - _fixedAccumulator; }
  GameRandom& Random() { return _random; }
  // Changes whenever objects are created, destroyed, moved in the tree or between scenes, so a system that
  // keeps its own list in scene order knows when to order it again.
  uint64_t StructureVersion() const { return _structureVersion; }
  // The clock of this engine's transform stamps (Transform::PlacementStamp): every change of placement
  // takes the next stamp, so within one engine a newer change always has a larger stamp, and an unchanged
  // LatestPlacementStamp means no transform of this engine has changed since it was read.
  uint64_t NextPlacementStamp() { return ++_placementClock; }
  uint64_t LatestPlacementStamp() const { return _placementClock; }
  // The component's place in the depth-first order of every live component (persistent scene first), as
  // a number that only compares: destroyed components leave gaps; components added since are placed
  // after all others until the order is next rebuilt.
  size_t SceneOrderOf(const Component& component);

  // Runs a callback in the input step of the next frame (native callbacks arrive this way).
  void Post(std::function<void()> callback);

  // Application lifecycle: pause and resume notifications are delivered at once.
  void SetApplicationPaused(bool paused);
  bool ApplicationPaused() const { return _paused; }
  // Delivers OnApplicationQuit once and records that the run should end.
  void Quit();
  bool QuitRequested() const { return _quitRequested; }
  // Raised right after every component has had its OnApplicationPause (with the same value) or its
  // OnApplicationQuit: whoever writes what those handlers changed to the device does it here, so
  // nothing a handler writes depends on whether it ran before or after the writer.
  Sink<bool>& ApplicationPauseDelivered() { return _applicationPauseDelivered; }
  Sink<>& ApplicationQuitDelivered() { return _applicationQuitDelivered; }

  // What game code remembers for as long as this engine runs (a manager's instance, the interface
  // root): one T per engine, made on first use, gone with the engine, so the next engine starts afresh.
  template <class T>
  T& RunState() { return _runState.Get<T>(); }

  // Platform systems, stepped in the order they were added. The game's set and its order are
  // InstallSystems' (app/engine_systems.h); one added after it runs after them.
  template <class S, class... A>
  S& AddSystem(A&&... args) {
    static_assert(std::is_base_of_v<EngineSystem, S>);
    auto system = std::make_unique<S>(std::forward<A>(args)...);
    S& added = *system;
    _systems.push_back(std::move(system));
    // A type looked up before may now be found, or found here first.
    _systemLookups.clear();
    return added;
  }
  // The first system that is an S, or null. Components ask on every enable (each renderer and collider of
  // a city block shown), so each type's answer is kept after its first search.
  template <class S>
  S* GetSystem() const {
    const std::type_info& type = typeid(S);
    for (const SystemLookup& lookup : _systemLookups) {
      if (*lookup.type == type) return static_cast<S*>(lookup.system);
    }
    S* found = nullptr;
    for (const auto& system : _systems) {
      if ((found = dynamic_cast<S*>(system.get())) != nullptr) break;
    }
    _systemLookups.push_back({&type, found});
    return found;
  }

 private:
  friend class Object;
  friend class Component;

  struct RegisteredScene {
    std::string name;
    int buildIndex;
    SceneBuilder builder;
  };
  struct DelayedDestroy {
    Ref<Object> target;
    int64_t dueTicks;
  };

  // Hooks called by Object and Component.
  void ActivateComponent(Component& component);
  void DeactivateComponent(Component& component);
  void StructureChanged() {
    _orderDirty = true;
    ++_structureVersion;
  }
  void ActivatePending();
  // Moves a root object from one scene's roots to the end of the other's, with its whole tree.
  void MoveRoot(Object& object, Scene& from, Scene& to);

  void ForEachObjectUntil(const std::function<bool(Object&)>& visit) const;
  // Visits every live object depth-first, the persistent scene first, until `visit` returns true;
  // `stack` holds the walk.
  template <class Visit>
  void WalkObjects(std::vector<Object*>& stack, Visit&& visit) const;
  const std::vector<Component*>& Ordered();
  // The frame's steps walk only the components that may still need them, in scene order.
  enum class Step { Start, Update, LateUpdate };
  static bool Needs(Step step, const Component& component);
  // The copy a frame step walks (only Frame's steps use it, and they never nest): the active components
  // that may need the step, in scene order. Each step's list is made with the order when the tree
  // changed; between changes a component that becomes active joins it at its place, and those that no
  // longer need the step are dropped when it is next walked.
  const std::vector<Component*>& FrameWalk(Step step);
  void JoinStepLists(Component& component);
  // Between the order numbers of neighbours when the order is made, so that a component added later
  // can be numbered between them.
  static constexpr size_t ORDER_GAP = size_t{1} << 20;
  // A component was added to its object: it takes its place in the order, or the order is made again.
  void ComponentAdded(Component& component);
  // The component just before a newly added one in the depth-first order, or null when none is.
  const Component* PrecedingComponent(const Component& component) const;
  // Whether a component added to `object` now comes last in the order: the object has no children and
  // it, and every object above it, is the last of its siblings, in the active scene.
  bool EndsTheOrder(const Object& object) const;
  void RunStarts();
  void RunUpdates();
  void RunLateUpdates();
  void RunFixedSteps();
  void RunPosted();
  void FlushDestroys();
  void DeliverHooksForDestroyed(Object& object);

  RunStateSlots _runState;  // first, so it goes last: what it holds may point at objects and systems
  FrameClock _clock;
  SequenceRunner _sequences{_clock};
  GameRandom _random;
  std::vector<std::unique_ptr<EngineSystem>> _systems;
  struct SystemLookup {
    const std::type_info* type;
    void* system;  // the S* GetSystem found, or null
  };
  mutable std::vector<SystemLookup> _systemLookups;
  std::unique_ptr<Scene> _persistentScene;
  std::unique_ptr<Scene> _activeScene;
  std::vector<RegisteredScene> _registeredScenes;
  std::string _pendingScene;

  std::vector<Object*> _destroyQueue;
  std::vector<DelayedDestroy> _delayedDestroys;
  std::vector<std::function<void()>> _posted;
  std::vector<std::function<void()>> _postedRunning;

  std::vector<Component*> _ordered;  // depth-first order, rebuilt when the tree changed
  std::vector<Object*> _orderStack;  // the rebuild's walk of the tree
  // The walks of ForEachObjectUntil, one per level of nesting (a visit may walk again), kept so that a
  // search of the tree during play allocates nothing once each level has held the whole tree.
  mutable std::vector<std::vector<Object*>> _walkStacks;
  mutable size_t _walkDepth = 0;
  std::vector<std::unique_ptr<Object>> _graveyard;  // what a flush frees, at its end
  std::vector<Component*> _walk;     // the copy a step walks, so callbacks may change the tree
  bool _orderDirty = true;
  // Per step, in scene order (ascending _orderIndex): every component that needed it when the order was
  // made or that became active since, less those dropped by walks.
  std::array<std::vector<Component*>, 3> _stepLists;
  uint64_t _structureVersion = 0;
  uint64_t _placementClock = 0;
  int64_t _fixedAccumulator = 0;
  int _buildDepth = 0;
  std::vector<Component*> _awaitingActivation;  // components whose activation waits for the build to close
  bool _paused = false;
  bool _quitRequested = false;
  Signal<int> _sceneLoaded;
  Signal<> _sceneUnloading;
  Signal<bool> _applicationPauseDelivered;
  Signal<> _applicationQuitDelivered;
};

}  // namespace slugger
