// SceneOrderedList<T>: the members of a system that a frame walks in scene order (depth-first in
// scene-file order, the persistent scene first, an object's components in adding order), so handlers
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
  const std::vector<T*>& Walk(Engine& engine, IsMember isMember) {
    Order(engine, isMember);
    _walk = _members;
    return _walk;
  }

 private:
  // Sorts the members by their place in the engine's component order: no walk of the whole tree, which
  // holds thousands of parts for a handful of members.
  template <class IsMember>
  void Order(Engine& engine, IsMember& isMember) {
    const uint64_t version = engine.StructureVersion();
    if (!_orderDirty && version == _orderedVersion) return;
    _orderDirty = false;
    _orderedVersion = version;
    _walk.clear();
    for (T* member : _members) {
      if (!member->IsMarked() && member->GetObject().ActiveInHierarchy() && isMember(*member)) _walk.push_back(member);
    }
    std::sort(_walk.begin(), _walk.end(),
              [&engine](const T* a, const T* b) { return engine.SceneOrderOf(*a) < engine.SceneOrderOf(*b); });
    _walk.erase(std::unique(_walk.begin(), _walk.end()), _walk.end());
    _members.swap(_walk);
  }

  std::vector<T*> _members;
  std::vector<T*> _walk;  // the copy a frame walks (and the scratch list of ordering)
  uint64_t _orderedVersion = 0;
  bool _orderDirty = false;
};

}  // namespace slugger
