#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/event/event.h"
#include "platform/scene/engine.h"

namespace slugger {
namespace {

class Listener : public Component {
 public:
  std::vector<int> heard;
  void Hear(int value) { heard.push_back(value); }
};

// An owner as game code writes one: the signal private, the sink handed out.
class Owner {
 public:
  Sink<int>& Changed() { return _changed; }
  void Change(int value) { _changed.Raise(value); }
  void Forget() { _changed.Clear(); }

 private:
  Signal<int> _changed;
};

TEST(Event, RaisesInOrderWithNoHandlersAndAScopedSubscriptionEndsWithItsScope) {
  Owner owner;
  owner.Change(1);  // nothing to call is fine
  std::vector<std::string> calls;
  const ScopedSubscription a = owner.Changed().Listen([&](int v) { calls.push_back("a" + std::to_string(v)); });
  {
    const ScopedSubscription b = owner.Changed().Listen([&](int v) { calls.push_back("b" + std::to_string(v)); });
    ScopedSubscription c = owner.Changed().Listen([&](int v) { calls.push_back("c" + std::to_string(v)); });
    owner.Change(1);
    ScopedSubscription moved = std::move(c);  // the handler goes with the move, and is not undone twice
    EXPECT_FALSE(c.IsActive());
    EXPECT_TRUE(moved.IsActive());
    owner.Change(2);
  }
  owner.Change(3);
  EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "c1", "a2", "b2", "c2", "a3"}));
  EXPECT_EQ(owner.Changed().HandlerCount(), 1u);
}

TEST(Event, ASubscriptionMayOutliveItsSignalAndClearEndsEveryone) {
  int calls = 0;
  ScopedSubscription kept;
  {
    Owner owner;
    kept = owner.Changed().Listen([&](int) { ++calls; });
    owner.Change(1);
    owner.Forget();
    EXPECT_FALSE(kept.IsActive());
    owner.Change(2);
    kept = owner.Changed().Listen([&](int) { ++calls; });
  }
  EXPECT_FALSE(kept.IsActive());
  kept.Reset();  // the signal is gone: nothing to undo, nothing touched
  EXPECT_EQ(calls, 1);
}

TEST(Event, DestroyedSubscribersAreSkippedAndDropped) {
  Engine engine;
  Owner owner;  // outlives the component, like the player-data events outlive a scene
  Object& object = engine.CreateObject("L");
  auto& listener = object.AddComponent<Listener>();
  owner.Changed().Subscribe(&listener, &Listener::Hear);
  int boundCalls = 0;
  owner.Changed().Subscribe(object, [&](int) { ++boundCalls; });
  owner.Change(1);
  engine.Destroy(object);
  owner.Change(2);
  engine.Frame(1.0 / 60.0);  // frees the component
  owner.Change(3);
  EXPECT_EQ(boundCalls, 1);
  EXPECT_EQ(owner.Changed().HandlerCount(), 0u);
}

TEST(Event, UnsubscribeByMemberAndChangesWhileRaising) {
  Engine engine;
  Owner owner;
  auto& listener = engine.CreateObject("L").AddComponent<Listener>();
  owner.Changed().Subscribe(&listener, &Listener::Hear);
  owner.Changed().Unsubscribe(&listener, &Listener::Hear);
  owner.Change(1);
  EXPECT_TRUE(listener.heard.empty());

  std::vector<std::string> calls;
  ScopedSubscription self;
  ScopedSubscription late;
  self = owner.Changed().Listen([&](int) {
    calls.push_back("self");
    self.Reset();  // a handler ending its own subscription while it runs
    late = owner.Changed().Listen([&](int) { calls.push_back("late"); });
  });
  owner.Change(1);
  owner.Change(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"self", "late"}));
}

}  // namespace
}  // namespace slugger
