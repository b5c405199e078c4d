// Component: behaviour attached to an Object. Game classes derive from it and override the lifecycle hooks
// they need; each hook has an empty default. The engine calls the hooks in the fixed frame order:
//   Awake      once, when the object is created or loaded while active (or on its first activation)
//   OnEnable   each time the component becomes active and enabled; OnDisable when it stops being so
//   Start      once, on the first frame after it became active, before its first Update
//   Update, LateUpdate   every frame while active and enabled (never while the application is paused)
//   OnDestroy  once, at the deletion flush, for a component whose Awake ran
// A component whose object is marked for destruction gets no further hooks but OnDisable/OnDestroy.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "platform/scene/life_token.h"
#include "platform/sequence/sequence.h"

namespace slugger {

class Object;
class Engine;
class Transform;
struct Collision;
class Collider;

class Component {
 public:
  Component() = default;
  virtual ~Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}
  virtual void OnCollisionEnter(const Collision& /*collision*/) {}
  virtual void OnTriggerEnter(Collider& /*other*/) {}

  // Makes a component of class T, noting whether T has its own Update and LateUpdate: the engine's frame
  // steps walk only the components that have them, so a stadium of thousands of parts costs nothing
  // per frame. Object::AddComponent and the content loader make every component through this. Likewise
  // for the contact hooks: the physics world works out contacts only for pairs someone hears.
  template <class T, class... A>
  static std::unique_ptr<T> Make(A&&... args) {
    auto made = std::make_unique<T>(std::forward<A>(args)...);
    Component& base = *made;
    base._hasUpdate = !std::is_same_v<decltype(&T::Update), void (Component::*)()>;
    base._hasLateUpdate = !std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>;
    base._hearsCollisions =
        !std::is_same_v<decltype(&T::OnCollisionEnter), void (Component::*)(const Collision&)>;
    base._hearsTriggers = !std::is_same_v<decltype(&T::OnTriggerEnter), void (Component::*)(Collider&)>;
    return made;
  }
  // Whether the class has its own OnCollisionEnter or OnTriggerEnter.
  bool HearsCollisions() const { return _hearsCollisions; }
  bool HearsTriggers() const { return _hearsTriggers; }

  Object& GetObject() const { return *_object; }
  Transform& GetTransform() const;
  Engine& GetEngine() const;

  bool Enabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const;
  // Marked components (and components of marked objects) are dead to references, events and sequences.
  bool IsMarked() const { return !_life->alive; }
  const LifeHandle& Life() const { return _life; }

  // Starts a timed sequence owned by this component: its body runs at once up to the first wait. The
  // sequence is cancelled (never resumed again) when this component's object is deactivated or destroyed,
  // or by StopAllSequences.
  SequenceId StartSequence(Sequence sequence);
  void StopSequence(SequenceId id);
  void StopAllSequences();

 private:
  friend class Object;
  friend class Engine;

  Object* _object = nullptr;
  LifeHandle _life = MakeLife();
  bool _enabled = true;
  bool _awoken = false;
  bool _started = false;
  size_t _orderIndex = ~size_t{0};  // its place in the engine's component order (Engine::SceneOrderOf)
  bool _hasUpdate = true;           // the class has its own Update
  bool _hasLateUpdate = true;       // the class has its own LateUpdate
  bool _hearsCollisions = true;     // the class has its own OnCollisionEnter
  bool _hearsTriggers = true;       // the class has its own OnTriggerEnter
  bool _enabledNow = false;         // OnEnable delivered and OnDisable not yet
  uint64_t _enabledFrame = 0;       // the frame during which it last became active and enabled
};

}  // namespace slugger
