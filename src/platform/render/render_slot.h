// RenderSlot: a drawable component's place in its RenderWorld's list, kept in the component itself so
// that joining and leaving need no lookup table and allocate nothing once the list has grown to its
// size. A copied component stands in no list.
#pragma once

#include <cstddef>

namespace slugger {

class RenderWorld;

class RenderSlot {
 public:
  RenderSlot() = default;
  RenderSlot(const RenderSlot&) {}
  RenderSlot& operator=(const RenderSlot&) { return *this; }

 private:
  friend class RenderWorld;
  const RenderWorld* _world = nullptr;  // the world whose list holds it, or none
  size_t _index = 0;
};

}  // namespace slugger
