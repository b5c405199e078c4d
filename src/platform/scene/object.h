// Object: a node of the scene tree with a name, an active flag, a layer, a tag, a Transform, children
// and components, all owned by it. Objects are created through the Engine (Engine::CreateObject) and
// destroyed through Engine::Destroy, which marks them now and frees them at the frame's deletion flush.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/life_token.h"
#include "platform/scene/transform.h"

namespace slugger {

class Scene;

class Object {
 public:
  Object(Engine& engine, std::string name);
  ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  int Layer() const { return _layer; }
  void SetLayer(int layer) { _layer = layer; }
  const std::string& Tag() const { return _tag; }
  void SetTag(std::string tag) { _tag = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return _tag == tag; }

  Transform& GetTransform() { return _transform; }
  const Transform& GetTransform() const { return _transform; }
  Engine& GetEngine() const { return _engine; }
  Scene* GetScene() const { return _scene; }

  Object* Parent() const { return _parent; }
  const std::vector<std::unique_ptr<Object>>& Children() const { return _children; }
  // Moves this object under another parent (or to the root of its scene when null), keeping its local
  // transform. Activation hooks follow the change of the parent's active state.
  void SetParent(Object* parent);
  // A descendant by relative path ("Panel/ButtonPlay"); empty path means this object.
  Object* Find(std::string_view path) const;
  Object* FindChild(std::string_view name) const;
  // The names from the scene root down to this object ("UI/Results/ButtonGetCoin").
  std::string Path() const;

  bool ActiveSelf() const { return _activeSelf; }
  bool ActiveInHierarchy() const { return _activeInHierarchy; }
  void SetActive(bool active);

  bool IsMarked() const { return !_life->alive; }
  const LifeHandle& Life() const { return _life; }

  // Adds a component. On an object that is active (and not being built by the loader), its Awake and
  // OnEnable run before this returns.
  template <class T, class... A>
  T& AddComponent(A&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent takes Component classes");
    auto component = Component::Make<T>(std::forward<A>(args)...);
    T& added = *component;
    Attach(std::move(component));
    return added;
  }
  // Takes ownership of a component made elsewhere (the content loader builds them by class name).
  Component& AddComponent(std::unique_ptr<Component> component) { return Attach(std::move(component)); }

  template <class T>
  T* GetComponent() const {
    for (const auto& component : _components) {
      if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }
  // Depth-first, this object first; inactive objects only when asked.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !_activeInHierarchy) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (const auto& child : _children) {
      if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
  }
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !_activeInHierarchy) return;
    for (const auto& component : _components) {
      if (auto* found = dynamic_cast<T*>(component.get())) out.push_back(found);
    }
    for (const auto& child : _children) child->GetComponentsInChildren(out, includeInactive);
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

 private:
  friend class Engine;
  friend class Scene;

  Component& Attach(std::unique_ptr<Component> component);
  void RefreshActiveInHierarchy(bool parentActive);
  void MarkTree();
  std::unique_ptr<Object> DetachChild(Object& child);

  Engine& _engine;
  std::string _name;
  int _layer = 0;
  std::string _tag = "Untagged";
  Transform _transform{*this};
  Scene* _scene = nullptr;
  Object* _parent = nullptr;
  std::vector<std::unique_ptr<Object>> _children;
  std::vector<std::unique_ptr<Component>> _components;
  LifeHandle _life = MakeLife();
  bool _activeSelf = true;
  bool _activeInHierarchy = false;  // set when the object is placed in a scene
};

}  // namespace slugger
