#include "platform/scene/engine.h"

#include <algorithm>
#include <cassert>
#include <iterator>

#include "platform/log/log.h"

namespace slugger {
namespace {

Engine* g_current = nullptr;

}  // namespace

Engine::Engine(uint64_t seed)
    : _random(seed),
      _persistentScene(std::make_unique<Scene>("DontDestroyOnLoad", -1)),
      _activeScene(std::make_unique<Scene>("", -1)) {
  assert(g_current == nullptr && "Only one Engine may exist at a time: destroy the previous one first");
  g_current = this;
}

Engine::~Engine() {
  // Coroutine frames first (they may hold references into objects), then the objects, then the systems.
  _sequences.Clear();
  _activeScene.reset();
  _persistentScene.reset();
  _systems.clear();
  _systemLookups.clear();
  g_current = nullptr;
}

Engine& Engine::Current() {
  assert(g_current != nullptr && "No Engine exists: create one (the host or the test fixture does)");
  return *g_current;
}

bool Engine::HasCurrent() { return g_current != nullptr; }

Object& Engine::CreateObject(std::string name, Object* parent) {
  auto object = std::make_unique<Object>(*this, std::move(name));
  Object& created = *object;
  if (parent) {
    created._parent = parent;
    created._scene = parent->_scene;
    created._activeInHierarchy = parent->_activeInHierarchy && !parent->IsMarked();
    if (parent->IsMarked()) created._life->alive = false;
    parent->_children.push_back(std::move(object));
  } else {
    created._scene = _activeScene.get();
    created._activeInHierarchy = true;
    _activeScene->_roots.push_back(std::move(object));
  }
  // An object without components takes no place in the order; its components find theirs as they come.
  ++_structureVersion;
  return created;
}

void Engine::Destroy(Object& object) {
  if (object.IsMarked()) return;
  object.MarkTree();
  _destroyQueue.push_back(&object);
  // The order stays as it is: every walk passes over marked components, and the deletion flush takes
  // them out of it.
  ++_structureVersion;
}

void Engine::Destroy(Object& object, float delaySeconds) {
  if (delaySeconds <= 0.0f) {
    Destroy(object);
    return;
  }
  // The due time counts game ticks, so a pause holds it back. The Ref reads empty if the object is
  // destroyed earlier, and the entry is then dropped.
  _delayedDestroys.push_back({Ref<Object>(object), _clock.GameTicks() + FrameClock::ToTicks(delaySeconds)});
}

void Engine::DontDestroyOnLoad(Object& object) {
  if (object._parent) {
    Log::Warning("Only root objects can survive scene loads: \"" + object.Path() + "\" is not a root");
    return;
  }
  if (object._scene == _persistentScene.get()) return;
  MoveRoot(object, *_activeScene, *_persistentScene);
}

void Engine::MoveToActiveScene(Object& object) {
  if (object._parent != nullptr || object._scene != _persistentScene.get()) {
    Log::Warning("Only roots of the persistent scene can move to the active scene: \"" + object.Path() +
                 "\" is not one");
    return;
  }
  MoveRoot(object, *_persistentScene, *_activeScene);
}

void Engine::MoveRoot(Object& object, Scene& from, Scene& to) {
  auto& roots = from._roots;
  auto it = std::find_if(roots.begin(), roots.end(), [&](const auto& r) { return r.get() == &object; });
  if (it == roots.end()) return;
  to._roots.push_back(std::move(*it));
  roots.erase(it);
  std::vector<Object*> stack{&object};
  while (!stack.empty()) {
    Object* o = stack.back();
    stack.pop_back();
    o->_scene = &to;
    for (auto& child : o->_children) stack.push_back(child.get());
  }
  StructureChanged();
}

Engine::Build::Build(Engine& engine) : _engine(engine) { ++_engine._buildDepth; }

Engine::Build::~Build() {
  // The depth is already 0 when ActivatePending runs, so components added by its hooks activate at
  // once instead of being queued again.
  if (--_engine._buildDepth == 0) _engine.ActivatePending();
}

void Engine::ActivateComponent(Component& component) {
  if (component.IsMarked()) return;
  if (_buildDepth > 0) {
    _awaitingActivation.push_back(&component);
    return;
  }
  if (!component._awoken) {
    component._awoken = true;
    component.Awake();
  }
  // Awake may have deactivated or destroyed its own object.
  if (component.IsMarked() || !component._object->ActiveInHierarchy()) return;
  if (component._enabled && !component._enabledNow) {
    component._enabledNow = true;
    JoinStepLists(component);
    component._enabledFrame = _clock.FrameIndex();
    component.OnEnable();
  }
}

void Engine::DeactivateComponent(Component& component) {
  _sequences.StopAll(component);
  if (component._enabledNow) {
    component._enabledNow = false;
    component.OnDisable();
  }
}

void Engine::ComponentAdded(Component& component) {
  ++_structureVersion;
  if (_orderDirty) return;
  const Object& object = component.GetObject();
  if (EndsTheOrder(object)) {
    // A template placed at the end of the active scene is built depth-first, each part the last one of
    // the tree when it gets its components: they go after everything.
    component._orderIndex = _ordered.empty() ? 0 : _ordered.back()->_orderIndex + ORDER_GAP;
    _ordered.push_back(&component);
    return;
  }
  // A part goes right after the one before it in the order (its object's last one, or, for an object's
  // first part such as a flag placed inside the field, the last part of the nearest object before it),
  // between the numbers of its neighbours while there is room.
  if (const Component* preceding = PrecedingComponent(component)) {
    const size_t before = preceding->_orderIndex;
    const auto at = std::lower_bound(_ordered.begin(), _ordered.end(), before,
                                     [](const Component* c, size_t index) { return c->_orderIndex < index; });
    if (at != _ordered.end() && *at == preceding) {
      const size_t after = at + 1 != _ordered.end() ? (*(at + 1))->_orderIndex : before + 2 * ORDER_GAP;
      const size_t between = before + (after - before) / 2;
      if (between != before) {
        component._orderIndex = between;
        _ordered.insert(at + 1, &component);
        return;
      }
    }
  }
  _orderDirty = true;
}

const Component* Engine::PrecedingComponent(const Component& component) const {
  const Object& object = component.GetObject();
  const size_t count = object._components.size();
  if (count >= 2) return object._components[count - 2].get();
  // Back through the objects depth-first: a previous sibling's last descendant, else the parent; before
  // the active scene's first root comes the persistent scene's last.
  const Object* at = &object;
  while (true) {
    const Scene* scene = at->_scene;
    const auto& siblings = at->_parent != nullptr ? at->_parent->_children : scene->_roots;
    const auto it = std::find_if(siblings.begin(), siblings.end(), [at](const auto& o) { return o.get() == at; });
    if (it == siblings.end()) return nullptr;
    const Object* previous = nullptr;
    if (it != siblings.begin()) {
      previous = (it - 1)->get();
    } else if (at->_parent != nullptr) {
      at = at->_parent;
      if (!at->_components.empty()) return at->_components.back().get();
      continue;
    } else if (scene == _activeScene.get() && !_persistentScene->_roots.empty()) {
      previous = _persistentScene->_roots.back().get();
    } else {
      return nullptr;
    }
    while (!previous->_children.empty()) previous = previous->_children.back().get();
    at = previous;
    if (!at->_components.empty()) return at->_components.back().get();
  }
}

bool Engine::EndsTheOrder(const Object& object) const {
  if (!object._children.empty()) return false;
  for (const Object* o = &object;; o = o->_parent) {
    const auto& siblings = o->_parent != nullptr ? o->_parent->_children : o->_scene->_roots;
    if (siblings.empty() || siblings.back().get() != o) return false;
    if (o->_parent == nullptr) return o->_scene == _activeScene.get();
  }
}

void Engine::JoinStepLists(Component& component) {
  // After a change of the tree the lists are made again from the new order, this one with them.
  if (_orderDirty) return;
  for (size_t step = 0; step < _stepLists.size(); ++step) {
    std::vector<Component*>& list = _stepLists[step];
    if (!Needs(static_cast<Step>(step), component)) continue;
    const auto at = std::lower_bound(list.begin(), list.end(), component._orderIndex,
                                     [](const Component* c, size_t index) { return c->_orderIndex < index; });
    // One that went inactive and came back before a walk dropped it is still there.
    if (at == list.end() || *at != &component) list.insert(at, &component);
  }
}

void Engine::ActivatePending() {
  // Objects made by the build, in depth-first order; hooks may add more objects, which activate at once.
  // Only what the build touched, in the order it was added (the loader adds depth-first). Nothing is
  // freed before the frame's flush, so the pointers are still valid; marked ones are skipped.
  std::vector<Component*> components;
  // Swapping empties the member list first, so a build opened by one of the hooks collects into a
  // fresh list while this one is being walked.
  components.swap(_awaitingActivation);
  for (Component* component : components) {
    if (!component->IsMarked() && component->_object->ActiveInHierarchy()) ActivateComponent(*component);
  }
}

template <class Visit>
void Engine::WalkObjects(std::vector<Object*>& stack, Visit&& visit) const {
  stack.clear();
  for (const Scene* scene : {_persistentScene.get(), _activeScene.get()}) {
    for (auto it = scene->_roots.rbegin(); it != scene->_roots.rend(); ++it) stack.push_back(it->get());
    while (!stack.empty()) {
      Object* object = stack.back();
      stack.pop_back();
      if (object->IsMarked()) continue;
      if (visit(*object)) return;
      for (auto it = object->_children.rbegin(); it != object->_children.rend(); ++it) stack.push_back(it->get());
    }
  }
}

void Engine::ForEachObjectUntil(const std::function<bool(Object&)>& visit) const {
  if (_walkDepth == _walkStacks.size()) _walkStacks.emplace_back();
  // By index: a nested walk may add a level, which moves the stacks but not their contents.
  const size_t level = _walkDepth++;
  std::vector<Object*> stack = std::move(_walkStacks[level]);
  WalkObjects(stack, visit);
  _walkStacks[level] = std::move(stack);
  --_walkDepth;
}

void Engine::ForEachObject(const std::function<void(Object&)>& visit, bool includeInactive) const {
  ForEachObjectUntil([&](Object& object) {
    if (includeInactive || object.ActiveInHierarchy()) visit(object);
    return false;
  });
}

Object* Engine::Find(std::string_view path) const {
  if (Object* found = _activeScene->Find(path)) return found;
  return _persistentScene->Find(path);
}

const std::vector<Component*>& Engine::Ordered() {
  if (!_orderDirty) return _ordered;
  _ordered.clear();
  for (auto& list : _stepLists) list.clear();
  // The step lists are made in the same pass: each is the order filtered by what its step needs.
  WalkObjects(_orderStack, [this](Object& object) {
    for (auto& owned : object._components) {
      Component* component = owned.get();
      component->_orderIndex = _ordered.size() * ORDER_GAP;
      _ordered.push_back(component);
      for (size_t step = 0; step < _stepLists.size(); ++step) {
        if (Needs(static_cast<Step>(step), *component)) _stepLists[step].push_back(component);
      }
    }
    return false;
  });
  _orderDirty = false;
  return _ordered;
}

size_t Engine::SceneOrderOf(const Component& component) {
  // Refreshes the order first if the tree has changed, as the stored index is only assigned during
  // a rebuild.
  Ordered();
  return component._orderIndex;
}

bool Engine::Needs(Step step, const Component& component) {
  if (!component._enabledNow) return false;
  switch (step) {
    case Step::Start: return !component._started;
    case Step::Update: return component._hasUpdate;
    case Step::LateUpdate: return component._hasLateUpdate;
  }
  return true;
}

const std::vector<Component*>& Engine::FrameWalk(Step step) {
  Ordered();
  std::vector<Component*>& list = _stepLists[static_cast<size_t>(step)];
  // Those that stopped needing the step (went inactive, or started) drop out here; remove_if keeps the
  // order of what stays and allocates nothing.
  list.erase(std::remove_if(list.begin(), list.end(),
                            [step](const Component* component) { return !Needs(step, *component); }),
             list.end());
  _walk = list;  // same capacity from frame to frame: no allocation once warmed up
  return _walk;
}

void Engine::RunStarts() {
  const uint64_t frame = _clock.FrameIndex();
  for (Component* component : FrameWalk(Step::Start)) {
    // The flags first: most components waiting here are on inactive objects, and the walk up the tree
    // that IsActiveAndEnabled makes is the dear part.
    if (component->_started || !component->_enabledNow || !component->IsActiveAndEnabled()) continue;
    // A component skipped here stays in the Start list, because Needs looks only at _started and
    // _enabledNow.
    if (component->_enabledFrame >= frame) continue;  // activated during this frame: starts in the next
    component->_started = true;
    component->Start();
  }
}

void Engine::RunUpdates() {
  for (Component* component : FrameWalk(Step::Update)) {
    // The list was filtered before the first callback, and an earlier Update may have disabled
    // this component, so the conditions are tested again. Needs does not look at _started; this
    // test keeps Update from running before Start.
    if (component->_hasUpdate && component->_started && component->IsActiveAndEnabled()) component->Update();
  }
}

void Engine::RunLateUpdates() {
  for (Component* component : FrameWalk(Step::LateUpdate)) {
    if (component->_hasLateUpdate && component->_started && component->IsActiveAndEnabled()) {
      component->LateUpdate();
    }
  }
}

void Engine::RunFixedSteps() {
  static constexpr int64_t STEP = FrameClock::ToTicks(FIXED_STEP_SECONDS);
  // Whole ticks left over carry into the next frame. A delta of 0.05 s runs two steps and keeps
  // 0.01 s.
  _fixedAccumulator += FrameClock::ToTicks(_clock.DeltaTime());
  while (_fixedAccumulator >= STEP) {
    _fixedAccumulator -= STEP;
    for (auto& system : _systems) system->OnFixedStep(static_cast<float>(FIXED_STEP_SECONDS));
  }
}

void Engine::Post(std::function<void()> callback) { _posted.push_back(std::move(callback)); }

void Engine::RunPosted() {
  // A callback posted while these run lands in the other vector and waits for the next frame, so
  // the loop never walks a growing list. Both vectors keep their capacity.
  _postedRunning.swap(_posted);
  for (auto& callback : _postedRunning) callback();
  _postedRunning.clear();
}

void Engine::Frame(double seconds) {
  _clock.BeginFrame(seconds, _paused);
  for (auto& system : _systems) system->OnInput();
  // Runs before _paused is tested, so a callback that pauses or resumes decides whether the steps
  // below run in this same frame, although the clock has already begun with the earlier value.
  RunPosted();
  if (!_paused) {
    for (auto& system : _systems) system->OnLoadCompletions();
    RunStarts();
    RunFixedSteps();
    RunUpdates();
    _sequences.ResumeDue();
    for (auto& system : _systems) system->OnAfterSequences();
    RunLateUpdates();
  }
  for (auto& system : _systems) system->OnRender();
  FlushDestroys();
  ApplyPendingSceneLoad();
}

void Engine::DeliverHooksForDestroyed(Object& object) {
  // Index loops tolerate components or children being added by the hooks, which could invalidate
  // iterators.
  for (size_t i = 0; i < object._components.size(); ++i) {
    Component& component = *object._components[i];
    // OnDisable comes before OnDestroy, and a parent's hooks before its children's. Since the
    // flags are cleared first, an object reached twice, through its own queue entry and through
    // its parent's, gets each hook once. A component that never awoke gets no OnDestroy.
    if (component._enabledNow) {
      component._enabledNow = false;
      component.OnDisable();
    }
    if (component._awoken) {
      component._awoken = false;  // OnDestroy once
      component.OnDestroy();
    }
  }
  for (size_t i = 0; i < object._children.size(); ++i) DeliverHooksForDestroyed(*object._children[i]);
}

void Engine::FlushDestroys() {
  const int64_t now = _clock.GameTicks();
  for (auto& delayed : _delayedDestroys) {
    if (delayed.target && delayed.dueTicks <= now) Destroy(*delayed.target);
  }
  std::erase_if(_delayedDestroys, [&](const DelayedDestroy& d) { return !d.target || d.dueTicks <= now; });
  if (_destroyQueue.empty()) return;

  // OnDestroy may destroy more objects: deliver hooks until the queue stops growing, free nothing yet.
  for (size_t i = 0; i < _destroyQueue.size(); ++i) DeliverHooksForDestroyed(*_destroyQueue[i]);
  // Free only the top-most marked objects; their marked descendants go with them.
  // Kept between flushes (emptied at the end of each), so that a flush during play allocates nothing.
  std::vector<std::unique_ptr<Object>>& graveyard = _graveyard;
  for (Object* object : _destroyQueue) {
    if (object->_parent && object->_parent->IsMarked()) continue;
    if (object->_parent) {
      graveyard.push_back(object->_parent->DetachChild(*object));
    } else if (object->_scene) {
      auto& roots = object->_scene->_roots;
      auto it = std::find_if(roots.begin(), roots.end(), [&](const auto& r) { return r.get() == object; });
      if (it != roots.end()) {
        graveyard.push_back(std::move(*it));
        roots.erase(it);
      }
    }
  }
  _destroyQueue.clear();
  ++_structureVersion;
  // What the flush frees leaves the order and the step lists while it can still be asked whether it is
  // marked; the rest keep their places.
  if (!_orderDirty) {
    const auto marked = [](const Component* component) { return component->IsMarked(); };
    std::erase_if(_ordered, marked);
    for (auto& list : _stepLists) std::erase_if(list, marked);
  }
  graveyard.clear();
}

void Engine::RegisterScene(std::string name, int buildIndex, SceneBuilder builder) {
  _registeredScenes.push_back({std::move(name), buildIndex, std::move(builder)});
}

void Engine::LoadScene(std::string_view name) {
  auto it = std::find_if(_registeredScenes.begin(), _registeredScenes.end(),
                         [&](const RegisteredScene& s) { return s.name == name; });
  if (it == _registeredScenes.end()) {
    Log::Error("Scene \"" + std::string(name) + "\" cannot be loaded: no such scene is registered");
    return;
  }
  // The name is checked at the call, so an unknown one leaves an earlier request in place, while a
  // later valid request replaces it.
  _pendingScene = std::string(name);
}

void Engine::ApplyPendingSceneLoad() {
  if (_pendingScene.empty()) return;
  const std::string name = std::exchange(_pendingScene, {});
  auto it = std::find_if(_registeredScenes.begin(), _registeredScenes.end(),
                         [&](const RegisteredScene& s) { return s.name == name; });
  _sceneUnloading.Raise();
  for (auto& system : _systems) system->OnSceneUnload();
  for (auto& root : _activeScene->_roots) Destroy(*root);
  FlushDestroys();
  _activeScene = std::make_unique<Scene>(it->name, it->buildIndex);
  StructureChanged();
  bool built = false;
  {
    Build build(*this);
    built = it->builder(*this);
  }
  if (!built) Log::Error("Scene \"" + name + "\" failed to load; the game carries on with what was built");
  _sceneLoaded.Raise(it->buildIndex);
}

void Engine::SetApplicationPaused(bool paused) {
  if (_paused == paused) return;
  _paused = paused;
  const std::vector<Component*> components = Ordered();
  for (Component* component : components) {
    if (component->IsActiveAndEnabled()) component->OnApplicationPause(paused);
  }
  _applicationPauseDelivered.Raise(paused);
}

void Engine::Quit() {
  if (_quitRequested) return;
  _quitRequested = true;
  const std::vector<Component*> components = Ordered();
  for (Component* component : components) {
    if (component->IsActiveAndEnabled()) component->OnApplicationQuit();
  }
  _applicationQuitDelivered.Raise();
}

}  // namespace slugger
