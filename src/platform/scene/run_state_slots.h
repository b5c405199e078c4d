// RunStateSlots: what game code keeps beside a running game's service (its engine, its preference store)
// for as long as that service lives, one value per type, made on first use. The values die with their
// owner, the last made first, so a second game in the process starts with none of the first's.
// Main thread only.
#pragma once

#include <memory>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

namespace slugger {

class RunStateSlots {
 public:
  RunStateSlots() = default;
  ~RunStateSlots() {
    // A value made later may hold on to one made before it (a cache subscribed to an event).
    while (!_slots.empty()) _slots.pop_back();
  }
  RunStateSlots(const RunStateSlots&) = delete;
  RunStateSlots& operator=(const RunStateSlots&) = delete;

  template <class T>
  T& Get() {
    for (const Slot& slot : _slots) {
      if (slot.type == std::type_index(typeid(T))) return *static_cast<T*>(slot.value.get());
    }
    Owned value(new T(), [](void* p) { delete static_cast<T*>(p); });
    T& made = *static_cast<T*>(value.get());
    _slots.push_back(Slot{std::type_index(typeid(T)), std::move(value)});
    return made;
  }

 private:
  using Owned = std::unique_ptr<void, void (*)(void*)>;
  struct Slot {
    std::type_index type;
    Owned value;
  };
  std::vector<Slot> _slots;
};

}  // namespace slugger
