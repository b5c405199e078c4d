/*
 * Checks that an event calls its handlers in the order they subscribed, and that the list of
 * handlers can change at awkward moments. Plain callables are removed through the Subscription
 * they return, component members by naming the same object and method again. The component tests
 * need an Engine, because a destroyed listener still exists until the next Frame frees it.
 */
#include <gtest/gtest.h>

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

TEST(Event, RaisesInOrderWithNoHandlers) {
  Event<int> event;
  event.Raise(1);  // nothing to call is fine
  std::vector<std::string> calls;
  event.Subscribe([&](int v) { calls.push_back("a" + std::to_string(v)); });
  Subscription b = event.Subscribe([&](int v) { calls.push_back("b" + std::to_string(v)); });
  event.Subscribe([&](int v) { calls.push_back("c" + std::to_string(v)); });
  event.Raise(1);
  event.Unsubscribe(b);
  event.Raise(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "c1", "a2", "c2"}));
}

TEST(Event, DestroyedSubscribersAreSkippedAndDropped) {
  Engine engine;
  Event<int> event;  // outlives the component, like the player-data events outlive a scene
  Object& object = engine.CreateObject("L");
  auto& listener = object.AddComponent<Listener>();
  event.Subscribe(&listener, &Listener::Hear);
  event.Raise(1);
  engine.Destroy(object);
  // This raise falls between Destroy and the freeing, the later one after it; neither may reach
  // the listener.
  event.Raise(2);
  engine.Frame(1.0 / 60.0);  // frees the component
  event.Raise(3);
  EXPECT_EQ(event.HandlerCount(), 0u);
}

TEST(Event, UnsubscribeByMemberAndChangesWhileRaising) {
  Engine engine;
  Event<int> event;
  auto& listener = engine.CreateObject("L").AddComponent<Listener>();
  event.Subscribe(&listener, &Listener::Hear);
  event.Unsubscribe(&listener, &Listener::Hear);
  event.Raise(1);
  EXPECT_TRUE(listener.heard.empty());

  std::vector<std::string> calls;
  // Declared before the lambda, which captures it by reference and reads it only once Raise runs,
  // when it has been assigned.
  Subscription self;
  self = event.Subscribe([&](int) {
    calls.push_back("self");
    event.Unsubscribe(self);  // a handler removing itself while it runs
    event.Subscribe([&](int) { calls.push_back("late"); });
  });
  // The handler added during this raise waits for the next one, so the first raise gives "self"
  // and the second only "late".
  event.Raise(1);
  event.Raise(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"self", "late"}));
}

}  // namespace
}  // namespace slugger
