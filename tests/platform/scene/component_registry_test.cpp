// The registry of component classes: names of live components, calls by method name, and how a second
// registration under a taken name is refused.
#include "platform/scene/component_registry.h"

#include <gtest/gtest.h>

#include "platform/log/log.h"
#include "platform/scene/engine.h"

namespace slugger {
namespace {

// Each bound method appends its name and argument to `calls`, so one vector shows which methods
// ran, in what order and with what text.
class Caller : public Component {
 public:
  std::vector<std::string> calls;

  void Ping() { calls.push_back("Ping"); }
  // Say takes its text by const reference and Echo by value, so both parameter forms go through
  // the binder. Ping takes no parameter, and the argument handed to Invoke is dropped for it.
  void Say(const std::string& text) { calls.push_back("Say " + text); }
  void Echo(std::string text) { calls.push_back("Echo " + text); }

  static void Bind(Binder<Caller>& b) {
    b.Method("Ping", &Caller::Ping);
    b.Method("Say", &Caller::Say);
    b.Method("Echo", &Caller::Echo);
  }
};

// A second base before Component: the bound methods must still reach the Caller part of the object.
struct Padding {
  virtual ~Padding() = default;
  int pad = 0;
};
class PaddedCaller : public Padding, public Caller {
 public:
  // Hides Caller::Bind and lists Ping alone, so the registry refuses Say on this class although
  // C++ code can still call it.
  static void Bind(Binder<PaddedCaller>& b) { b.Method("Ping", &PaddedCaller::Ping); }
};

// Registered as "PlainThing", which differs from its C++ name, so a lookup answering with the type
// name would fail the test.
class Plain : public Component {};
// Must stay out of every Register call: the tests need it for a refused Invoke and for a name
// derived from the type.
class Unregistered : public Component {};
template <class T>
class Holder : public Component {};

class ComponentRegistryTest : public ::testing::Test {
 protected:
  // Runs again for each test while the registry is one shared instance, so these registrations
  // repeat within a run. That works because the same class under the same name is accepted
  // silently.
  ComponentRegistryTest() {
    registry.Register<Caller>("Caller");
    registry.Register<PaddedCaller>("PaddedCaller");
    registry.Register<Plain>("PlainThing");
  }
  ComponentRegistry& registry = ComponentRegistry::Instance();
  Engine engine;
};

TEST_F(ComponentRegistryTest, InvokesBoundMethodsByName) {
  Caller& caller = engine.CreateObject("A").AddComponent<Caller>();
  EXPECT_TRUE(registry.Invoke(caller, "Ping", "ignored"));
  EXPECT_TRUE(registry.Invoke(caller, "Say", "hi"));
  // An empty argument is still passed on, hence the recorded "Echo " with its trailing space.
  EXPECT_TRUE(registry.Invoke(caller, "Echo", ""));
  EXPECT_FALSE(registry.Invoke(caller, "Missing", "x"));
  EXPECT_EQ(caller.calls, (std::vector<std::string>{"Ping", "Say hi", "Echo "}));

  PaddedCaller& padded = engine.CreateObject("B").AddComponent<PaddedCaller>();
  EXPECT_TRUE(registry.Invoke(padded, "Ping", ""));
  EXPECT_FALSE(registry.Invoke(padded, "Say", "only what PaddedCaller binds"));
  EXPECT_EQ(padded.calls, (std::vector<std::string>{"Ping"}));

  Unregistered& stranger = engine.CreateObject("C").AddComponent<Unregistered>();
  EXPECT_FALSE(registry.Invoke(stranger, "Ping", ""));
}

TEST_F(ComponentRegistryTest, NamesClassesByRegistrationOrByTypeWithoutNamespaces) {
  Object& object = engine.CreateObject("A");
  EXPECT_EQ(registry.ClassName(object.AddComponent<Plain>()), "PlainThing");
  EXPECT_EQ(registry.ClassName(object.AddComponent<Unregistered>()), "Unregistered");
  EXPECT_EQ(ComponentRegistry::TypeName<Plain>(), "PlainThing");
  EXPECT_EQ(ComponentRegistry::TypeName<Unregistered>(), "Unregistered");
  EXPECT_EQ(ComponentRegistry::TypeName<Holder<Unregistered>>(), "Holder<Unregistered>");

  const ComponentRegistry::ClassInfo* plain = registry.Find("PlainThing");
  ASSERT_NE(plain, nullptr);
  EXPECT_TRUE(plain->fields.empty());  // no Bind: registered with no fields
  EXPECT_NE(dynamic_cast<Plain*>(plain->create().get()), nullptr);
}

TEST_F(ComponentRegistryTest, ATakenNameOrClassIsRefusedAndTheFirstRegistrationKept) {
  // Begins after the fixture's registrations, so the captured lines come from this test's own
  // calls.
  Log::Capture capture;
  registry.Register<Caller>("Caller");  // the same again: nothing to say
  EXPECT_TRUE(capture.Lines().empty());

  // Two separate conflicts: a new class under a taken name, then a known class under a second
  // name. Each logs one line and leaves the earlier entry in place.
  registry.Register<Holder<int>>("Caller");
  registry.Register<Caller>("OtherName");
  ASSERT_EQ(capture.Lines().size(), 2u);
  EXPECT_TRUE(capture.Contains("\"Caller\" is registered already"));
  EXPECT_TRUE(capture.Contains("\"Caller\" cannot also be registered as \"OtherName\""));
  EXPECT_EQ(registry.Find("Caller")->type, std::type_index(typeid(Caller)));
  EXPECT_EQ(registry.Find("OtherName"), nullptr);
}

}  // namespace
}  // namespace slugger
