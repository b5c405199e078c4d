// Event<Args...>: an ordered multicast callback. Raising needs no emptiness test. A subscription made for
// a component is bound to that component's liveness: once it is destroyed its handler is skipped and
// dropped, never called, so static events may be subscribed to by scene objects that never unsubscribe.
// Handlers may subscribe and unsubscribe while the event is being raised; handlers added during a raise
// are first called on the next raise. Main thread only.
#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/scene/life_token.h"

namespace slugger {

// The token a Subscribe returns; Unsubscribe takes it back.
struct Subscription {
  uint64_t id = 0;
  bool IsValid() const { return id != 0; }
};

namespace detail {
// A member function pointer, kept as bytes so that handlers can be found again by (owner, member).
struct MemberKey {
  const void* owner = nullptr;
  unsigned char bytes[2 * sizeof(void*)] = {};
  size_t size = 0;

  template <class M>
  static MemberKey Of(const void* owner, M member) {
    static_assert(sizeof(M) <= sizeof(bytes));
    MemberKey key;
    key.owner = owner;
    key.size = sizeof(M);
    std::memcpy(key.bytes, &member, sizeof(M));
    return key;
  }
  bool operator==(const MemberKey& other) const {
    return owner == other.owner && size == other.size && std::memcmp(bytes, other.bytes, size) == 0;
  }
};
uint64_t NextSubscriptionId();
}  // namespace detail

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  // An unbound handler: called until unsubscribed.
  Subscription Subscribe(Handler handler) { return Add(std::move(handler), nullptr, {}); }

  // A handler bound to an owner (anything with Life()): skipped and dropped once the owner is gone.
  template <class Owner>
  Subscription Subscribe(const Owner& owner, Handler handler) {
    return Add(std::move(handler), owner.Life(), {});
  }

  // A member of a component; Unsubscribe(owner, member) finds it again.
  template <class C>
  Subscription Subscribe(C* owner, void (C::*member)(Args...)) {
    return Add([owner, member](Args... args) { (owner->*member)(args...); }, owner->Life(),
               detail::MemberKey::Of(owner, member));
  }

  void Unsubscribe(Subscription subscription) {
    for (auto& entry : _entries) {
      if (entry->id == subscription.id) entry->removed = true;
    }
    CompactIfIdle();
  }

  template <class C>
  void Unsubscribe(C* owner, void (C::*member)(Args...)) {
    const detail::MemberKey key = detail::MemberKey::Of(owner, member);
    for (auto& entry : _entries) {
      if (entry->key == key) entry->removed = true;
    }
    CompactIfIdle();
  }

  void Raise(Args... args) {
    ++_raising;
    const size_t count = _entries.size();  // handlers added while raising wait for the next raise
    for (size_t i = 0; i < count; ++i) {
      Entry& entry = *_entries[i];  // entries are boxed, so a handler that subscribes moves none of them
      if (entry.removed) continue;
      if (entry.life && !entry.life->alive) {
        entry.removed = true;
        continue;
      }
      entry.handler(args...);
    }
    --_raising;
    CompactIfIdle();
  }

  void operator()(Args... args) { Raise(args...); }

  // Live handlers (dead owners not yet dropped are counted until the next raise).
  size_t HandlerCount() const {
    size_t n = 0;
    for (const auto& entry : _entries) n += (!entry->removed && (!entry->life || entry->life->alive)) ? 1 : 0;
    return n;
  }

  void Clear() {
    for (auto& entry : _entries) entry->removed = true;
    CompactIfIdle();
  }

 private:
  struct Entry {
    uint64_t id;
    Handler handler;
    LifeHandle life;
    detail::MemberKey key;
    bool removed = false;
  };

  Subscription Add(Handler handler, LifeHandle life, detail::MemberKey key) {
    const uint64_t id = detail::NextSubscriptionId();
    _entries.push_back(std::make_unique<Entry>(Entry{id, std::move(handler), std::move(life), key}));
    return Subscription{id};
  }

  void CompactIfIdle() {
    if (_raising > 0) return;
    std::erase_if(_entries, [](const std::unique_ptr<Entry>& entry) { return entry->removed; });
  }

  std::vector<std::unique_ptr<Entry>> _entries;
  int _raising = 0;
};

}  // namespace slugger
