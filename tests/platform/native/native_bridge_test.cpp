// The call bridge: instances looked up by class name, calls by method name (recorded in order), the static bool
// query, and callbacks by object and method name, queued to the input step of the next frame.
#include "platform/native/native_bridge.h"

#include <gtest/gtest.h>

#include <thread>

#include <nlohmann/json.hpp>

#include "app/engine_systems.h"
#include "platform/log/log.h"
#include "platform/native/native_instance.h"
#include "platform/native/native_object.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"

namespace slugger {
namespace {

constexpr double FRAME = 1.0 / 60.0;

// Accepts only "count" with a single int32_t and answers false to anything else, which the bridge
// then logs as a method the class lacks. The journal belongs to the fixture and is held by
// reference, so it must outlive the counter.
class Counter : public NativeInstance {
 public:
  explicit Counter(std::vector<std::string>& journal) : _journal(journal) {}
  bool Invoke(std::string_view method, const NativeArgs& args) override {
    // The size is tested before args[0] is read, so an empty argument list is refused instead of
    // being read past its end.
    if (method != "count" || args.size() != 1 || !std::holds_alternative<int32_t>(args[0])) return false;
    _journal.push_back("count " + std::to_string(std::get<int32_t>(args[0])));
    return true;
  }

 private:
  std::vector<std::string>& _journal;
};

// Offers one method without a parameter and one that takes the message's text, so both shapes of
// callback are covered. Callbacks reach them through the names given in Bind.
class BridgeReceiver : public Component {
 public:
  std::vector<std::string> heard;
  void Loaded() { heard.push_back("Loaded"); }
  void Finished(const std::string& text) { heard.push_back("Finished " + text); }
  static void Bind(Binder<BridgeReceiver>& b) {
    b.Method("Loaded", &BridgeReceiver::Loaded);
    b.Method("Finished", &BridgeReceiver::Finished);
  }
};

// Binds no methods. Receiver() adds it ahead of BridgeReceiver, so a delivery has to look past the
// first component to find the method.
class BridgeBystander : public Component {};

class NativeBridgeTest : public ::testing::Test {
 protected:
  NativeBridgeTest() {
    // The fixture is built anew for each test, so both names are registered again every time.
    ComponentRegistry::Instance().Register<BridgeReceiver>("BridgeReceiver");
    ComponentRegistry::Instance().Register<BridgeBystander>("BridgeBystander");
    // Hands the bridge to the engine's systems, which is what makes engine.Frame deliver the
    // queued callbacks.
    InstallSystems(engine, {.bridge = &bridge});
    bridge.DefineClass("com.example.Counter", [this] { return std::make_unique<Counter>(journal); });
  }

  BridgeReceiver& Receiver(const std::string& name = "NativeManager") {
    Object& object = engine.CreateObject(name);
    object.AddComponent<BridgeBystander>();
    return object.AddComponent<BridgeReceiver>();
  }

  // Members are destroyed in reverse order, so the engine goes while the bridge it was given is
  // still alive and in use.
  NativeBridge bridge;
  NativeBridge::Use use{bridge};
  Engine engine;
  std::vector<std::string> journal;
};

TEST_F(NativeBridgeTest, CallsReachTheInstanceAndAreRecordedInOrder) {
  std::unique_ptr<NativeObject> counter = bridge.CreateInstance("com.example.Counter");
  ASSERT_NE(counter, nullptr);
  // Defined after the instance was made, and the instance still finds it.
  bridge.DefineStaticBool("com.example.Counter", "ready", [] { return true; });
  Log::Capture log;
  counter->Call("count", {7});
  counter->Call("shout", {std::string("hi"), 2});
  EXPECT_TRUE(counter->CallStaticBool("ready"));
  EXPECT_FALSE(counter->CallStaticBool("asleep"));

  EXPECT_EQ(journal, std::vector<std::string>{"count 7"});
  EXPECT_TRUE(log.Contains("native class com.example.Counter has no method shout(\"hi\", 2)"));
  EXPECT_TRUE(log.Contains("has no static method asleep"));
  std::vector<NativeCall> calls = bridge.TakeCalls();
  // The refused "shout" and the undefined "asleep" are recorded too: the record holds what was
  // asked, not what succeeded.
  ASSERT_EQ(calls.size(), 4u);
  EXPECT_EQ(calls[0].ToJson().dump(), R"({"args":[7],"method":"count"})");
  EXPECT_EQ(calls[1].ToJson().dump(), R"({"args":["hi",2],"method":"shout"})");
  EXPECT_EQ(calls[2].method, "ready");
  EXPECT_EQ(calls[3].method, "asleep");
  // Taking the calls empties the record.
  EXPECT_TRUE(bridge.TakeCalls().empty());
}

TEST_F(NativeBridgeTest, AnUndefinedClassGivesNoInstance) {
  Log::Capture log;
  EXPECT_EQ(bridge.CreateInstance("com.example.Missing"), nullptr);
  EXPECT_TRUE(log.Contains("no native class com.example.Missing"));
}

TEST_F(NativeBridgeTest, TheRecordKeepsOnlyTheLatestCalls) {
  // The calls are numbered from 0, so the five too many push out 0 to 4 and the oldest one left is
  // number 5.
  for (size_t i = 0; i < NativeBridge::MAX_RECORDED_CALLS + 5; ++i) {
    bridge.Record(NativeCall{"c", "m", {static_cast<int32_t>(i)}});
  }
  std::vector<NativeCall> calls = bridge.TakeCalls();
  ASSERT_EQ(calls.size(), NativeBridge::MAX_RECORDED_CALLS);
  EXPECT_EQ(std::get<int32_t>(calls.front().args[0]), 5);
}

TEST_F(NativeBridgeTest, CallbacksArriveInTheNextFrameInTheOrderSent) {
  BridgeReceiver& receiver = Receiver();
  engine.Frame(FRAME);
  bridge.SendMessage("NativeManager", "Finished", "true");
  bridge.SendMessage("NativeManager", "Loaded");
  // Sending only queues; the receiver hears nothing until a frame runs.
  EXPECT_TRUE(receiver.heard.empty());
  engine.Frame(FRAME);
  EXPECT_EQ(receiver.heard, (std::vector<std::string>{"Finished true", "Loaded"}));
}

TEST_F(NativeBridgeTest, ACallbackSentWhileDeliveringWaitsForTheNextFrame) {
  BridgeReceiver& receiver = Receiver();
  std::vector<std::string> seen;
  const ScopedSubscription listening = bridge.Delivering().Listen([&](const NativeMessage& message) {
    seen.push_back(message.method);
    // Sends from inside a delivery. Were the queue drained until empty, "Finished later" would
    // arrive in the first frame; instead the first frame ends with "Loaded" alone and the second
    // brings the rest.
    if (message.method == "Loaded") bridge.SendMessage("NativeManager", "Finished", "later");
  });
  bridge.SendMessage("NativeManager", "Loaded");
  engine.Frame(FRAME);
  EXPECT_EQ(receiver.heard, std::vector<std::string>{"Loaded"});
  engine.Frame(FRAME);
  EXPECT_EQ(receiver.heard, (std::vector<std::string>{"Loaded", "Finished later"}));
  EXPECT_EQ(seen, (std::vector<std::string>{"Loaded", "Finished"}));
}

TEST_F(NativeBridgeTest, CallbacksToMissingObjectsOrMethodsAreLoggedAndDropped) {
  BridgeReceiver& receiver = Receiver();
  Object& hidden = engine.CreateObject("Hidden");
  BridgeReceiver& hiddenReceiver = hidden.AddComponent<BridgeReceiver>();
  hidden.SetActive(false);
  Log::Capture log;
  // Deliver is called directly, without the queue, so that its result can be checked. The three
  // cases are no such object, an object without the method, and an inactive object, which counts
  // as absent although its component has the method.
  EXPECT_FALSE(bridge.Deliver(engine, {"Nobody", "Loaded", ""}));
  EXPECT_FALSE(bridge.Deliver(engine, {"NativeManager", "Vanish", ""}));
  EXPECT_FALSE(bridge.Deliver(engine, {"Hidden", "Loaded", ""}));
  EXPECT_TRUE(log.Contains("native callback Loaded to \"Nobody\": no active object of that name; dropped"));
  EXPECT_TRUE(log.Contains("native callback Vanish to \"NativeManager\": no component there has that method; dropped"));
  EXPECT_TRUE(receiver.heard.empty());
  EXPECT_TRUE(hiddenReceiver.heard.empty());
}

TEST_F(NativeBridgeTest, TheObjectIsFoundByNameAnywhereInTheTree) {
  Object& parent = engine.CreateObject("MainManager");
  Object& child = engine.CreateObject("NativeManager", &parent);
  BridgeReceiver& receiver = child.AddComponent<BridgeReceiver>();
  // No frame has run since the child was made; it can be found at once.
  EXPECT_TRUE(bridge.Deliver(engine, {"NativeManager", "Finished", "false"}));
  EXPECT_EQ(receiver.heard, std::vector<std::string>{"Finished false"});
}

TEST_F(NativeBridgeTest, CallbacksMayBeSentFromAnotherThread) {
  BridgeReceiver& receiver = Receiver();
  std::thread sender([this] {
    for (int i = 0; i < 100; ++i) bridge.SendMessage("NativeManager", "Loaded");
  });
  // Joined before the frame, so all 100 messages are queued by then and a single frame must
  // deliver every one.
  sender.join();
  engine.Frame(FRAME);
  EXPECT_EQ(receiver.heard.size(), 100u);
}

}  // namespace
}  // namespace slugger
