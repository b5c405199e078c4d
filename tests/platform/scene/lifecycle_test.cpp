// The lifecycle order is a contract the game's components rely on: these tests pin it down.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "platform/scene/engine.h"
#include "support/recorder.h"

namespace slugger {
namespace {

using testing::Journal;
using testing::Recorder;

// Frame counts below follow from this length: 0.5 s is 30 frames, and 60 frames make one second.
constexpr double FRAME = 1.0 / 60.0;

// Matches by substring, so "Update" also drops "LateUpdate" lines. The order of the kept lines is
// unchanged.
Journal Without(const Journal& journal, const std::string& hook) {
  Journal kept;
  for (const auto& line : journal) {
    if (line.find(hook) == std::string::npos) kept.push_back(line);
  }
  return kept;
}

// The journals are compared whole, so order counts as well as content: each hook finishes on both
// objects before the next hook begins, and the parent A comes before its child B.
TEST(Lifecycle, CreationAwakesAtOnceAndStartsOnTheNextFrame) {
  Engine engine;
  Journal journal;
  Object& a = engine.CreateObject("A");
  a.AddComponent<Recorder>(journal);
  Object& b = engine.CreateObject("B", &a);
  b.AddComponent<Recorder>(journal);
  EXPECT_EQ(journal, (Journal{"A:Awake", "A:OnEnable", "B:Awake", "B:OnEnable"}));

  journal.clear();
  engine.Frame(FRAME);
  EXPECT_EQ(journal, (Journal{"A:Start", "B:Start", "A:Update", "B:Update", "A:LateUpdate", "B:LateUpdate"}));
}

TEST(Lifecycle, InactiveObjectsAwakeOnFirstActivationOnly) {
  Engine engine;
  Journal journal;
  Object& a = engine.CreateObject("A");
  // Deactivated before the component is added; on an active object AddComponent would run Awake at
  // once.
  a.SetActive(false);
  a.AddComponent<Recorder>(journal);
  engine.Frame(FRAME);
  EXPECT_TRUE(journal.empty());

  a.SetActive(true);
  a.SetActive(false);
  a.SetActive(true);
  // The second activation adds OnEnable without another Awake.
  EXPECT_EQ(journal, (Journal{"A:Awake", "A:OnEnable", "A:OnDisable", "A:OnEnable"}));
}

// A component that becomes active mid-frame has its Start and first Update on the following frame.
class Activator : public Component {
 public:
  Object* target = nullptr;
  void Update() override {
    // The ActiveSelf check makes this a single activation; once the target is active, later frames
    // do nothing.
    if (target && !target->ActiveSelf()) target->SetActive(true);
  }
};

TEST(Lifecycle, ActivatedDuringAFrameStartsInTheNext) {
  Engine engine;
  Journal journal;
  Object& target = engine.CreateObject("T");
  target.SetActive(false);
  target.AddComponent<Recorder>(journal);
  engine.CreateObject("Switch").AddComponent<Activator>().target = &target;

  engine.Frame(FRAME);
  // SetActive ran Awake and OnEnable inside Switch's Update, but T's Start and Update are absent
  // although the frame was still going on.
  EXPECT_EQ(journal, (Journal{"T:Awake", "T:OnEnable"}));
  journal.clear();
  engine.Frame(FRAME);
  EXPECT_EQ(journal, (Journal{"T:Start", "T:Update", "T:LateUpdate"}));
}

// Building content from inside Update (a template placed mid-game) must not disturb the frame's walk.
class Spawner : public Component {
 public:
  // Must be set before the first frame, since Update dereferences it without a check.
  Journal* journal = nullptr;
  void Update() override {
    if (_spawned) return;
    // Set before building, so the 64 objects are made in one frame and no later Update adds more.
    _spawned = true;
    Engine::Build build(GetEngine());
    for (int i = 0; i < 64; ++i) GetEngine().CreateObject("Spawned").AddComponent<Recorder>(*journal);
  }

 private:
  bool _spawned = false;
};

TEST(Lifecycle, BuildingDuringUpdateLeavesTheRestOfTheFrameIntact) {
  Engine engine;
  Journal journal;
  engine.CreateObject("Spawner").AddComponent<Spawner>().journal = &journal;
  engine.CreateObject("After").AddComponent<Recorder>(journal);
  // Drops After's own Awake and OnEnable, so journal[0] is the first hook of the frame itself.
  journal.clear();
  engine.Frame(FRAME);  // the spawner's first Update builds 64 objects
  ASSERT_GE(journal.size(), 3u);
  EXPECT_EQ(journal[0], "After:Start");
  EXPECT_EQ(journal[1], "Spawned:Awake");
  // Exactly one: the objects added in mid-walk made the engine neither skip After nor visit it
  // twice.
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "After:Update"), 1);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "Spawned:Update"), 0) << "spawned objects start next frame";
}

TEST(Lifecycle, DestroyMarksAtOnceAndFreesAtTheFlush) {
  Engine engine;
  Journal journal;
  Object& parent = engine.CreateObject("P");
  parent.AddComponent<Recorder>(journal);
  Object& child = engine.CreateObject("C", &parent);
  child.AddComponent<Recorder>(journal);
  engine.Frame(FRAME);
  journal.clear();

  Ref<Object> childRef(child);
  // Destroying the parent takes the child with it, which is why the reference to the child empties
  // too.
  engine.Destroy(parent);
  EXPECT_FALSE(childRef) << "a reference reads empty from the moment its target is marked";
  EXPECT_EQ(engine.Find("P"), nullptr);
  EXPECT_TRUE(journal.empty()) << "hooks wait for the deletion flush";

  engine.Frame(FRAME);
  // The whole journal is compared, so it also shows that neither object got an Update in the frame
  // that freed it. The parent's hooks run before the child's.
  EXPECT_EQ(journal, (Journal{"P:OnDisable", "P:OnDestroy", "C:OnDisable", "C:OnDestroy"}));
  EXPECT_TRUE(engine.ActiveScene().Roots().empty());
}

TEST(Lifecycle, DelayedDestroyIsKeptByTheEngineNotTheCaller) {
  Engine engine;
  Journal journal;
  Object& caller = engine.CreateObject("Caller");
  Object& target = engine.CreateObject("Target");
  target.AddComponent<Recorder>(journal);
  engine.Destroy(target, 0.5f);
  engine.Destroy(caller);  // the timer outlives the object that set it

  int frames = 0;
  Ref<Object> ref(target);
  // The reference empties when the target is marked, so this counts frames up to the timer firing:
  // 0.5 s at 1/60 s is 30. The limit of 100 ends the loop if the target is never destroyed.
  while (ref && frames < 100) {
    engine.Frame(FRAME);
    ++frames;
  }
  EXPECT_EQ(frames, 30);
}

TEST(Lifecycle, SceneReloadDestroysTheSceneAndKeepsPersistentObjects) {
  Engine engine;
  Journal journal;
  int loads = 0;
  engine.RegisterScene("Game", 0, [&](Engine& e) {
    e.CreateObject("SceneObject").AddComponent<Recorder>(journal);
    ++loads;
    return true;
  });
  Object& keeper = engine.CreateObject("Keeper");
  keeper.AddComponent<Recorder>(journal);
  engine.DontDestroyOnLoad(keeper);
  std::vector<int> loaded;
  const ScopedSubscription listening = engine.SceneLoaded().Listen([&](int index) {
    loaded.push_back(index);
    journal.push_back("SceneLoaded");
  });

  engine.LoadScene("Game");
  engine.ApplyPendingSceneLoad();
  engine.Frame(FRAME);
  journal.clear();

  engine.LoadScene("Game");
  engine.Frame(FRAME);  // the load happens at the end of this frame
  EXPECT_EQ(Without(journal, "Update"), (Journal{"SceneObject:OnDisable", "SceneObject:OnDestroy", "SceneObject:Awake",
                                                 "SceneObject:OnEnable", "SceneLoaded"}));
  journal.clear();
  engine.Frame(FRAME);
  EXPECT_EQ(Without(journal, "Update"), (Journal{"SceneObject:Start"}));
  EXPECT_EQ(loads, 2);
  EXPECT_EQ(loaded, (std::vector<int>{0, 0}));
  EXPECT_NE(engine.Find("Keeper"), nullptr);
}

TEST(Lifecycle, PauseStopsGameTimeAndUpdatesAndNotifiesAtOnce) {
  Engine engine;
  Journal journal;
  engine.CreateObject("A").AddComponent<Recorder>(journal);
  engine.Frame(FRAME);
  const double before = engine.Clock().Time();
  journal.clear();

  engine.SetApplicationPaused(true);
  EXPECT_EQ(journal, (Journal{"A:Pause(true)"}));
  for (int i = 0; i < 10; ++i) engine.Frame(FRAME);
  // Compared exactly, not within a tolerance: ten paused frames must add nothing to the clock.
  EXPECT_EQ(engine.Clock().Time(), before);
  EXPECT_EQ(journal.size(), 1u) << "nothing updates while paused";

  engine.SetApplicationPaused(false);
  engine.Quit();
  // The second Quit must not notify again, so the journal ends with a single "A:Quit".
  engine.Quit();
  EXPECT_EQ(journal, (Journal{"A:Pause(true)", "A:Pause(false)", "A:Quit"}));
}

TEST(Lifecycle, DisablingAComponentKeepsItsObjectRunning) {
  Engine engine;
  Journal journal;
  Object& a = engine.CreateObject("A");
  auto& recorder = a.AddComponent<Recorder>(journal);
  engine.Frame(FRAME);
  journal.clear();
  recorder.SetEnabled(false);
  engine.Frame(FRAME);
  recorder.SetEnabled(true);
  engine.Frame(FRAME);
  // Nothing is recorded between OnDisable and OnEnable, so the frame in between skipped the
  // component. Enabling it again runs neither Awake nor Start.
  EXPECT_EQ(journal, (Journal{"A:OnDisable", "A:OnEnable", "A:Update", "A:LateUpdate"}));
}

// Objects shown, hidden and destroyed in any order between frames, with a frame between the steps so
// that each destruction is flushed before the next change, still update in scene order, each once.
TEST(Lifecycle, ShownHiddenAndDestroyedObjectsLeaveTheRestUpdatingInSceneOrderOnce) {
  enum class Op { Show, Hide, Destroy, Flush };
  struct Case {
    const char* name;
    std::vector<std::pair<int, Op>> changes;  // on object A=0, B=1, C=2, D=3 (D is B's child)
    Journal updates;
  };
  const std::vector<Case> cases = {
      {"shown backwards", {{2, Op::Show}, {1, Op::Show}, {0, Op::Show}}, {"A", "B", "D", "C"}},
      {"shown, hidden and shown again", {{2, Op::Show}, {2, Op::Hide}, {2, Op::Show}, {0, Op::Show}}, {"A", "C"}},
      {"shown then hidden", {{2, Op::Show}, {2, Op::Hide}, {0, Op::Show}}, {"A"}},
      {"a child hidden before its parent is shown", {{3, Op::Hide}, {1, Op::Show}, {3, Op::Show}, {3, Op::Hide}},
       {"B"}},
      {"destroyed, then the rest shown", {{1, Op::Destroy}, {0, Op::Flush}, {2, Op::Show}, {0, Op::Show}},
       {"A", "C"}},
      {"shown, then its neighbour destroyed", {{2, Op::Show}, {1, Op::Show}, {0, Op::Destroy}, {0, Op::Flush}},
       {"B", "D", "C"}},
      {"a child destroyed under a shown parent", {{1, Op::Show}, {3, Op::Destroy}, {0, Op::Flush}, {2, Op::Show}},
       {"B", "C"}},
  };
  for (const Case& c : cases) {
    Engine engine;
    Journal journal;
    // A, B (with its child D), C; all hidden after their first frame.
    Object& a = engine.CreateObject("A");
    Object& b = engine.CreateObject("B");
    Object& d = engine.CreateObject("D", &b);
    Object& cc = engine.CreateObject("C");
    Object* objects[] = {&a, &b, &cc, &d};
    for (Object* object : objects) object->AddComponent<Recorder>(journal);
    engine.Frame(FRAME);
    for (Object* object : objects) object->SetActive(false);
    d.SetActive(true);  // hidden through its parent only
    engine.Frame(FRAME);
    for (const auto& [index, op] : c.changes) {
      switch (op) {
        case Op::Show: objects[index]->SetActive(true); break;
        case Op::Hide: objects[index]->SetActive(false); break;
        case Op::Destroy: engine.Destroy(*objects[index]); break;
        case Op::Flush: engine.Frame(FRAME); break;
      }
    }
    journal.clear();
    engine.Frame(FRAME);
    Journal updates;
    for (const std::string& line : journal) {
      if (line.ends_with(":Update")) updates.push_back(line.substr(0, line.find(':')));
    }
    EXPECT_EQ(updates, c.updates) << c.name;
  }
}

// Objects and parts made between frames, at the end of the scene and inside it, take their places in
// scene order.
TEST(Lifecycle, ObjectsAndPartsMadeAtTheEndAndInsideTheSceneUpdateInSceneOrder) {
  Engine engine;
  Journal journal;
  Object& a = engine.CreateObject("A");
  a.AddComponent<Recorder>(journal);
  Object& b = engine.CreateObject("B");
  b.AddComponent<Recorder>(journal);
  engine.Frame(FRAME);
  {
    Engine::Build build(engine);  // as a template is placed: the root, then its parts depth-first
    Object& e = engine.CreateObject("E");
    e.AddComponent<Recorder>(journal);
    Object& f = engine.CreateObject("F", &e);
    f.AddComponent<Recorder>(journal);
    engine.CreateObject("G", &f).AddComponent<Recorder>(journal);
    e.AddComponent<Recorder>(journal);  // a second part on a root that already has children
  }
  const auto updates = [&engine, &journal] {
    engine.Frame(FRAME);
    journal.clear();
    engine.Frame(FRAME);
    Journal updated;
    for (const std::string& line : journal) {
      if (line.ends_with(":Update")) updated.push_back(line.substr(0, line.find(':')));
    }
    return updated;
  };
  EXPECT_EQ(updates(), (Journal{"A", "B", "E", "E", "F", "G"}));
  engine.CreateObject("I").AddComponent<Recorder>(journal);
  EXPECT_EQ(updates(), (Journal{"A", "B", "E", "E", "F", "G", "I"}));
  engine.CreateObject("H", &a).AddComponent<Recorder>(journal);
  EXPECT_EQ(updates(), (Journal{"A", "H", "B", "E", "E", "F", "G", "I"}));
  // A part added to an object inside the scene, as a tween is: after the object's parts, before its children.
  a.AddComponent<Recorder>(journal);
  EXPECT_EQ(updates(), (Journal{"A", "A", "H", "B", "E", "E", "F", "G", "I"}));
  b.AddComponent<Recorder>(journal);
  a.AddComponent<Recorder>(journal);
  EXPECT_EQ(updates(), (Journal{"A", "A", "A", "H", "B", "B", "E", "E", "F", "G", "I"}));
  // An object's first part inside the scene follows the last part before it: a previous sibling's, or,
  // past objects without parts, the parent's.
  engine.CreateObject("K", engine.Find("E/F")).AddComponent<Recorder>(journal);
  Object& i = *engine.Find("I");
  Object& l = engine.CreateObject("L", &i);
  engine.CreateObject("N", &i).AddComponent<Recorder>(journal);
  engine.CreateObject("M", &l).AddComponent<Recorder>(journal);
  EXPECT_EQ(updates(), (Journal{"A", "A", "A", "H", "B", "B", "E", "E", "F", "G", "K", "I", "M", "N"}));
}

TEST(Lifecycle, FixedStepsFallInFiveOfEverySixFrames) {
  class Counter : public EngineSystem {
   public:
    int steps = 0;
    void OnFixedStep(float) override { ++steps; }
  };
  Engine engine;
  // The engine's own system mechanism, not the game's systems: a bare counter is what is stepped.
  auto& counter = engine.AddSystem<Counter>();
  // 60 frames cover one second and give 50 steps, so a fixed step is 0.02 s and one frame in six
  // has none.
  for (int i = 0; i < 60; ++i) engine.Frame(FRAME);
  EXPECT_EQ(counter.steps, 50);
}

TEST(Lifecycle, ASystemIsFoundByItsTypeOnceAddedEvenAfterAnEarlierLookupMissedIt) {
  struct First : EngineSystem {};
  struct Second : EngineSystem {};
  struct SecondKind : Second {};
  Engine engine;
  EXPECT_EQ(engine.GetSystem<First>(), nullptr);
  EXPECT_EQ(engine.GetSystem<Second>(), nullptr);
  First& first = engine.AddSystem<First>();
  EXPECT_EQ(engine.GetSystem<First>(), &first);
  EXPECT_EQ(engine.GetSystem<Second>(), nullptr);
  // A base type answers with the first system of its kind, and keeps doing so when more are added.
  SecondKind& kind = engine.AddSystem<SecondKind>();
  EXPECT_EQ(engine.GetSystem<Second>(), &kind);
  engine.AddSystem<Second>();
  EXPECT_EQ(engine.GetSystem<Second>(), &kind);
  EXPECT_EQ(engine.GetSystem<SecondKind>(), &kind);
  EXPECT_EQ(engine.GetSystem<First>(), &first);
}

}  // namespace
}  // namespace slugger
