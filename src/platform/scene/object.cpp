/*
 * Keeps ownership, active state and liveness in step across the object tree. A placed object is
 * owned by its parent's child list or its scene's root list, and a move hands that ownership over
 * before scene pointers and active state are refreshed. Active changes run down the tree and stop
 * where the effective state stays the same. Marking clears the shared life tokens at once but
 * frees nothing, so marked objects remain in the lists and lookups by name must skip them.
 */
#include "platform/scene/object.h"

#include <algorithm>

#include "platform/log/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene.h"

namespace slugger {

Object::Object(Engine& engine, std::string name) : _engine(engine), _name(std::move(name)) {}

Object::~Object() {
  // An object freed without being destroyed first (engine teardown) must still read as gone to the
  // references and bound subscriptions that outlive it: run-wide events, singleton instances.
  _life->alive = false;
  for (auto& component : _components) component->_life->alive = false;
}

Component& Object::Attach(std::unique_ptr<Component> component) {
  Component& added = *component;
  added._object = this;
  // A component added to a marked object starts out dead, since MarkTree has already passed.
  if (IsMarked()) added._life->alive = false;
  _components.push_back(std::move(component));
  _engine.ComponentAdded(added);
  if (_activeInHierarchy) _engine.ActivateComponent(added);
  return added;
}

void Object::SetActive(bool active) {
  if (_activeSelf == active) return;
  _activeSelf = active;
  if (IsMarked()) return;
  RefreshActiveInHierarchy(_parent ? _parent->_activeInHierarchy : true);
}

void Object::RefreshActiveInHierarchy(bool parentActive) {
  const bool now = parentActive && _activeSelf;
  // An unchanged result ends the walk here: a child with its own flag off stays inactive when its
  // parent turns on, so its subtree needs no visit.
  if (now == _activeInHierarchy) return;
  _activeInHierarchy = now;
  // Components of this object first, then its children, in order. A hook may change the tree (add a
  // child, deactivate a sibling), so walk by index and re-check the state before each call.
  for (size_t i = 0; i < _components.size(); ++i) {
    // A hook that flipped this object back has already run a nested walk, so carrying on would
    // apply the outdated state.
    if (_activeInHierarchy != now || IsMarked()) return;
    Component& component = *_components[i];
    if (now) {
      _engine.ActivateComponent(component);
    } else {
      _engine.DeactivateComponent(component);
    }
  }
  for (size_t i = 0; i < _children.size(); ++i) {
    if (_activeInHierarchy != now || IsMarked()) return;
    _children[i]->RefreshActiveInHierarchy(now);
  }
}

void Object::MarkTree() {
  if (IsMarked()) return;
  _life->alive = false;
  for (auto& component : _components) {
    component->_life->alive = false;
    _engine.Sequences().StopAll(*component);
  }
  for (auto& child : _children) child->MarkTree();
}

std::unique_ptr<Object> Object::DetachChild(Object& child) {
  auto it = std::find_if(_children.begin(), _children.end(), [&](const auto& c) { return c.get() == &child; });
  if (it == _children.end()) return nullptr;
  std::unique_ptr<Object> owned = std::move(*it);
  _children.erase(it);
  return owned;
}

void Object::SetParent(Object* parent) {
  if (parent == _parent || parent == this) return;
  for (Object* up = parent; up; up = up->_parent) {
    if (up == this) {
      Log::Error("Cannot move \"" + Path() + "\" under its own descendant \"" + parent->Path() + "\"");
      return;
    }
  }
  std::unique_ptr<Object> self;
  if (_parent) {
    self = _parent->DetachChild(*this);
  } else if (_scene) {
    auto& roots = _scene->_roots;
    auto it = std::find_if(roots.begin(), roots.end(), [&](const auto& r) { return r.get() == this; });
    if (it != roots.end()) {
      self = std::move(*it);
      roots.erase(it);
    }
  }
  // From here self is the sole owner, so returning before it is stored again would delete this
  // object.
  if (!self) return;
  _parent = parent;
  _transform.Touch();
  if (parent) {
    _scene = parent->_scene;
    parent->_children.push_back(std::move(self));
  } else {
    _engine.ActiveScene()._roots.push_back(std::move(self));
    _scene = &_engine.ActiveScene();
  }
  for (auto& child : _children) {
    // Children follow their parent's scene.
    std::vector<Object*> stack{child.get()};
    while (!stack.empty()) {
      Object* o = stack.back();
      stack.pop_back();
      o->_scene = _scene;
      for (auto& c : o->_children) stack.push_back(c.get());
    }
  }
  _engine.StructureChanged();
  // Runs last, so hooks see the new parent and scene; moving between two active parents fires
  // none.
  if (!IsMarked()) RefreshActiveInHierarchy(parent ? parent->_activeInHierarchy : true);
}

Object* Object::FindChild(std::string_view name) const {
  for (const auto& child : _children) {
    if (!child->IsMarked() && child->_name == name) return child.get();
  }
  return nullptr;
}

Object* Object::Find(std::string_view path) const {
  if (path.empty()) return const_cast<Object*>(this);
  const size_t slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  for (const auto& child : _children) {
    if (child->IsMarked() || child->_name != head) continue;
    if (slash == std::string_view::npos) return child.get();
    // A failed branch falls through to the next sibling of the same name: with two children "A",
    // "A/B" is found even if only the second has a "B".
    if (Object* found = child->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

std::string Object::Path() const { return _parent ? _parent->Path() + "/" + _name : _name; }

}  // namespace slugger
