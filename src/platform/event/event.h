// Events in two halves. The owner keeps a `Signal<Args...>` private and is the only one who can raise it;
// everyone else reaches it as a `Sink<Args...>&` (the owner's accessor), which can only listen.
//
// Listening comes in two kinds:
// - bound to something with a Life() (a component, an object): the handler is skipped and dropped once the
//   owner is gone, so a component never has to unsubscribe; a member handler can also be removed by
//   (owner, member);
// - unbound: `Listen` hands back a ScopedSubscription, and the handler is called exactly as long as that
//   object lives (or until it is reset). It may outlive the signal; it then does nothing.
//
// Raising calls handlers in subscription order and needs no emptiness test. Handlers may subscribe and
// unsubscribe while the signal is being raised; handlers added during a raise are first called on the next
// raise. Main thread only.
#pragma once

#include <cstring>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/scene/life_token.h"

namespace slugger {

namespace detail {
// What a scoped subscription needs of its entry: a way to switch it off.
struct SinkEntryState {
  bool removed = false;
};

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
}  // namespace detail

// An unbound handler's hold on its sink: the handler stops being called when this is destroyed or reset.
// Move-only; a moved-from subscription holds nothing.
class ScopedSubscription {
 public:
  ScopedSubscription() = default;
  explicit ScopedSubscription(std::weak_ptr<detail::SinkEntryState> entry) : _entry(std::move(entry)) {}
  ScopedSubscription(const ScopedSubscription&) = delete;
  ScopedSubscription& operator=(const ScopedSubscription&) = delete;
  ScopedSubscription(ScopedSubscription&& other) noexcept : _entry(std::move(other._entry)) {}
  ScopedSubscription& operator=(ScopedSubscription&& other) noexcept {
    if (this != &other) {
      Reset();
      _entry = std::move(other._entry);
    }
    return *this;
  }
  ~ScopedSubscription() { Reset(); }

  // Stops listening now; safe from inside the handler itself, and after the signal is gone.
  void Reset() {
    if (auto entry = _entry.lock()) entry->removed = true;
    _entry.reset();
  }
  // Still listening: reset neither by hand nor by the signal's Clear or end.
  bool IsActive() const {
    const auto entry = _entry.lock();
    return entry && !entry->removed;
  }

 private:
  std::weak_ptr<detail::SinkEntryState> _entry;
};

template <class... Args>
class Sink {
 public:
  using Handler = std::function<void(Args...)>;

  Sink(const Sink&) = delete;
  Sink& operator=(const Sink&) = delete;

  // A handler bound to an owner (anything with Life()): skipped and dropped once the owner is gone.
  template <class Owner>
  void Subscribe(const Owner& owner, Handler handler) {
    Add(std::move(handler), owner.Life(), {});
  }

  // A member of a component; Unsubscribe(owner, member) finds it again.
  template <class C>
  void Subscribe(C* owner, void (C::*member)(Args...)) {
    Add([owner, member](Args... args) { (owner->*member)(args...); }, owner->Life(),
        detail::MemberKey::Of(owner, member));
  }

  template <class C>
  void Unsubscribe(C* owner, void (C::*member)(Args...)) {
    const detail::MemberKey key = detail::MemberKey::Of(owner, member);
    for (auto& entry : _entries) {
      if (entry->key == key) entry->removed = true;
    }
    CompactIfIdle();
  }

  // An unbound handler, called while the returned subscription lives.
  [[nodiscard]] ScopedSubscription Listen(Handler handler) {
    return ScopedSubscription(Add(std::move(handler), nullptr, {}));
  }

  // Live handlers (dead owners and reset subscriptions not yet dropped are not counted).
  size_t HandlerCount() const {
    size_t n = 0;
    for (const auto& entry : _entries) n += (!entry->removed && (!entry->life || entry->life->alive)) ? 1 : 0;
    return n;
  }

 protected:
  Sink() = default;
  ~Sink() = default;

  void RaiseAll(Args... args) {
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

  void RemoveAll() {
    for (auto& entry : _entries) entry->removed = true;
    CompactIfIdle();
  }

 private:
  struct Entry : detail::SinkEntryState {
    Entry(Handler h, LifeHandle l, detail::MemberKey k) : handler(std::move(h)), life(std::move(l)), key(k) {}
    Handler handler;
    LifeHandle life;
    detail::MemberKey key;
  };

  std::weak_ptr<detail::SinkEntryState> Add(Handler handler, LifeHandle life, detail::MemberKey key) {
    // Handlers whose owners are gone, and reset subscriptions, of a signal that is rarely raised must not
    // pile up: a scene's labels subscribe to the language change at each load, and it may never be raised.
    CompactIfIdle();
    _entries.push_back(std::make_shared<Entry>(std::move(handler), std::move(life), key));
    return _entries.back();
  }

  // Drops the entries that will never be called again, unless a raise is walking them.
  void CompactIfIdle() {
    if (_raising > 0) return;
    std::erase_if(_entries, [](const std::shared_ptr<Entry>& entry) {
      return entry->removed || (entry->life && !entry->life->alive);
    });
  }

  std::vector<std::shared_ptr<Entry>> _entries;
  int _raising = 0;
};

// The owner's half: raises to every listener of its sink. Keep it private and hand out Listeners().
template <class... Args>
class Signal : public Sink<Args...> {
 public:
  Signal() = default;

  void Raise(Args... args) { this->RaiseAll(args...); }
  // Drops every listener; their scoped subscriptions go inactive.
  void Clear() { this->RemoveAll(); }

  Sink<Args...>& Listeners() { return *this; }
};

}  // namespace slugger
