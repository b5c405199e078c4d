// Ref<T>: a reference that may outlive its target (an Object or a Component). It reads as empty from the
// moment the target is marked for destruction, so a callback never reaches a dead object.
#pragma once

#include "platform/scene/life_token.h"

namespace slugger {

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT(google-explicit-constructor): an empty reference reads naturally
  Ref(T* target) {        // NOLINT(google-explicit-constructor)
    if (target) {
      _target = target;
      _life = target->Life();
    }
  }
  Ref(T& target) : Ref(&target) {}  // NOLINT(google-explicit-constructor)

  template <class U>
  Ref(const Ref<U>& other) : _target(other.Get()), _life(other.Get() ? other.Token() : nullptr) {}  // NOLINT

  T* Get() const { return (_life && _life->alive) ? _target : nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool IsAlive() const { return Get() != nullptr; }
  const LifeHandle& Token() const { return _life; }
  void Reset() {
    _target = nullptr;
    _life.reset();
  }

  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
  friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

 private:
  T* _target = nullptr;
  LifeHandle _life;
};

}  // namespace slugger
