// SceneOrderedList<T>: the members of a system that a frame walks in scene order (depth-first in
// scene-file order, the persistent scene first, components in the order they were added), so handlers
// run in the same order on every run. Members join and leave at any time; the list is put in scene order
// again only when members joined or the object tree changed since the last walk, and a walk goes over a
// copy that keeps its capacity, so a frame allocates nothing once the list has grown to its size.
//
// A walk may run handlers that make members join, leave or be destroyed: the caller skips members that
// left or were marked (nothing is freed before the frame's deletion flush, so every pointer of the copy is
// still valid); a member that joins during a walk is first walked in the next one. Main thread only.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/scene/engine.h"
#include "platform/scene/object.h"

namespace slugger {

template <class T>
class SceneOrderedList {
 public:
  void Join(T& member) {
    _members.push_back(&member);
    _orderDirty = true;
  }
  // Erasing keeps the order of the rest.
  void Leave(T& member) {
    if (auto it = std::find(_members.begin(), _members.end(), &member); it != _members.end()) _members.erase(it);
  }
  size_t Size() const { return _members.size(); }
  const std::vector<T*>& Members() const { return _members; }

  // The members in scene order, copied for a walk. `isMember(T&)` tells whether a component of type T found
  // in the tree still belongs to the list; members on marked or inactive objects drop out (they leave,
  // finding nothing to erase, when their own notification arrives).
  template <class IsMember>
  const std::vector<T*>& Walk(const Engine& engine, IsMember isMember) {
    Order(engine, isMember);
    _walk = _members;
    return _walk;
  }

 private:
  template <class IsMember>
  void Order(const Engine& engine, IsMember& isMember) {
    const uint64_t version = engine.StructureVersion();
    if (!_orderDirty && version == _orderedVersion) return;
    _orderDirty = false;
    _orderedVersion = version;
    if (_members.size() < 2) return;
    _walk.clear();
    engine.ForEachObject(
        [this, &isMember](Object& object) {
          for (const auto& component : object.Components()) {
            auto* member = dynamic_cast<T*>(component.get());
            if (member != nullptr && isMember(*member)) _walk.push_back(member);
          }
        },
        false);
    _members.swap(_walk);
  }

  std::vector<T*> _members;
  std::vector<T*> _walk;  // the copy a frame walks (and the scratch list of ordering)
  uint64_t _orderedVersion = 0;
  bool _orderDirty = false;
};

}  // namespace slugger
