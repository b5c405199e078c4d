// Animators on small figures built in code, playing clips and controllers written into a scratch content
// folder: sampling, Euler sweeps, triggers and transitions, clip ends, speed, disabling, rebinding after a
// part is replaced, events (and their takers, checked when a figure loads), and content errors. Frames
// are 1/60 s, as headless.
#include "platform/anim/animator.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "app/engine_systems.h"
#include "platform/anim/anim_components.h"
#include "platform/anim/animation_library.h"
#include "platform/anim/animation_system.h"
#include "platform/assets/resources.h"
#include "platform/log/log.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_loader.h"
#include "support/installed_system.h"
#include "support/scratch_dir.h"

namespace slugger {
namespace {

constexpr double FRAME = 1.0 / 60.0;
constexpr float EPS = 1e-3f;

// Counts the animation events it receives, by method.
class EventProbe : public Component {
 public:
  int marks = 0;
  std::vector<std::string> arguments;

  static void Bind(Binder<EventProbe>& b) {
    b.Method("Mark", &EventProbe::Mark);
    b.Method("Say", &EventProbe::Say);
  }
  void Mark() { ++marks; }
  void Say(const std::string& argument) { arguments.push_back(argument); }
};

// Idle loops; "throw" (any state) plays a half-second throw that ends back in idle; "wave" leaves only
// from "throw" to "wave"; "Body/ArmR" is keyed by every clip, "Body" only by the throw.
constexpr const char* IDLE = R"({ "length": 1, "loop": true, "tracks": [
  { "path": "Body/ArmR", "property": "rotation", "keys": [[0, [0, 0, 0]], [1, [0, 10, 0]]] } ] })";
constexpr const char* THROW = R"({ "length": 0.5, "tracks": [
  { "path": "Body/ArmR", "property": "rotation", "keys": [[0, [0, 0, 0]], [0.5, [0, 270, 0]]] },
  { "path": "Body", "property": "position", "keys": [[0, [0, 1, 0]], [0.5, [0, 2, 0]]] } ] })";
constexpr const char* WAVE = R"({ "length": 2, "tracks": [
  { "path": "Body/ArmR", "property": "scale", "keys": [[0, [2, 2, 2]]] } ] })";
constexpr const char* CONTROLLER = R"({
  "triggers": ["throw", "wave", "idle"],
  "default": "idle",
  "states": [
    { "name": "idle", "clip": "Clips/Idle" },
    { "name": "throw", "clip": "Clips/Throw" },
    { "name": "wave", "clip": "Clips/Wave", "speed": 0.5 } ],
  "transitions": [
    { "from": "throw", "to": "wave", "trigger": "wave" },
    { "from": "*", "to": "throw", "trigger": "throw" },
    { "from": "*", "to": "idle", "trigger": "idle" },
    { "from": "throw", "to": "idle", "atEnd": true } ] })";

class AnimatorTest : public ::testing::Test {
 protected:
  AnimatorTest() {
    Write("Clips/Idle", IDLE);
    Write("Clips/Throw", THROW);
    Write("Clips/Wave", WAVE);
    Write("Figure", CONTROLLER);
    ComponentRegistry::Instance().Register<EventProbe>("EventProbe");
  }

  void Write(const std::string& path, const std::string& text) {
    const auto file = dir / (path + ".json");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine.Frame(FRAME);
  }

  // A figure: root (the animator) > Body > ArmR.
  Animator& Figure(const std::string& controllerPath = "Figure") {
    Object& root = engine.CreateObject("Figure");
    Object& body = engine.CreateObject("Body", &root);
    engine.CreateObject("ArmR", &body);
    Animator& animator = root.AddComponent<Animator>();
    animator.controller = controllerPath;
    return animator;
  }
  Object& Part(Animator& animator, const char* path) { return *animator.GetObject().Find(path); }
  float ArmY(Animator& animator) { return Part(animator, "Body/ArmR").GetTransform().LocalEulerAngles().y; }

  testing_support::ScratchDir dir;
  Resources resources{dir.Path().string()};
  Engine engine;
  AnimationSystem& system = testing_support::InstallSystemsKeeping<AnimationSystem>(engine, {.resources = &resources});
  Log::Capture log;
};

TEST(AnimationClipTrack, SamplesLinearlyOrStepwiseAndHoldsBeyondItsKeys) {
  AnimationClip::Track track;
  track.keys = {{0.5f, glm::vec3(0.0f)},
                {1.5f, glm::vec3(10.0f, 20.0f, 0.0f)},
                {1.5f, glm::vec3(100.0f)},
                {2.5f, glm::vec3(200.0f)}};
  struct Case {
    AnimationClip::Property property;
    AnimationClip::Interpolation interpolation;
    float time;
    float x;
  };
  const Case cases[] = {
      {AnimationClip::Property::Position, AnimationClip::Interpolation::Linear, 0.0f, 0.0f},  // before the first key
      {AnimationClip::Property::Position, AnimationClip::Interpolation::Linear, 1.0f, 5.0f},
      {AnimationClip::Property::Position, AnimationClip::Interpolation::Linear, 1.5f, 100.0f},  // a jump: the later key
      {AnimationClip::Property::Position, AnimationClip::Interpolation::Linear, 2.0f, 150.0f},
      {AnimationClip::Property::Position, AnimationClip::Interpolation::Linear, 9.0f, 200.0f},  // after the last key
      {AnimationClip::Property::Position, AnimationClip::Interpolation::Step, 1.4f, 0.0f},
      {AnimationClip::Property::Position, AnimationClip::Interpolation::Step, 2.4f, 100.0f},
      {AnimationClip::Property::Active, AnimationClip::Interpolation::Linear, 1.0f, 0.0f},  // active always steps
  };
  for (const Case& c : cases) {
    track.property = c.property;
    track.interpolation = c.interpolation;
    EXPECT_NEAR(track.Sample(c.time).x, c.x, EPS) << "at " << c.time;
  }
  track.property = AnimationClip::Property::Position;
  track.interpolation = AnimationClip::Interpolation::Linear;
  EXPECT_NEAR(track.Sample(1.0f).y, 10.0f, EPS);
}

TEST_F(AnimatorTest, RotationsSweepTheirEulerDegreesTheLongWayRound) {
  Animator& animator = Figure();
  animator.SetTrigger("throw");
  Frames(1);  // the throw starts and plays its first frame
  EXPECT_EQ(animator.CurrentStateName(), "throw");
  // 0 -> 270 over 0.5 s: a quaternion would turn the short way, through 315; the Euler sweep passes 135.
  Frames(14);
  EXPECT_NEAR(ArmY(animator), 135.0f, 0.05f);
  Frames(5);  // 20 frames: 1/3 s, 180 degrees
  EXPECT_NEAR(ArmY(animator), 180.0f, 0.05f);
  Frames(5);
  EXPECT_NEAR(ArmY(animator), 225.0f, 0.05f);
}

TEST_F(AnimatorTest, TriggersMoveBetweenStatesAndTheClipEndMovesOn) {
  Animator& animator = Figure();
  Frames(1);
  EXPECT_EQ(animator.CurrentStateName(), "idle");

  // A trigger no transition from the current state takes stays set until one can.
  animator.SetTrigger("wave");
  Frames(3);
  EXPECT_EQ(animator.CurrentStateName(), "idle");
  animator.SetTrigger("throw");
  Frames(1);
  EXPECT_EQ(animator.CurrentStateName(), "throw");
  Frames(1);
  EXPECT_EQ(animator.CurrentStateName(), "wave");

  // Cleared, it is gone; the throw then ends in idle with the time past its end carried over.
  animator.SetTrigger("wave");
  animator.ResetTrigger("wave");
  animator.Play("throw");
  Frames(1);
  EXPECT_EQ(animator.CurrentStateName(), "throw");
  EXPECT_NEAR(Part(animator, "Body").GetTransform().LocalPosition().y, 1.0f + 1.0f / 30.0f, EPS);
  Frames(29);  // 30 frames: exactly the throw's 0.5 s
  Frames(6);
  EXPECT_EQ(animator.CurrentStateName(), "idle");
  EXPECT_NEAR(animator.NormalizedTime(), 6.0f / 60.0f, 0.02f);
  // Entering idle put the body, which idle does not key, back where it stood when first found.
  EXPECT_NEAR(Part(animator, "Body").GetTransform().LocalPosition().y, 0.0f, EPS);

  // A trigger from any state restarts its target even when it is the current state.
  animator.SetTrigger("throw");
  Frames(10);
  animator.SetTrigger("throw");
  Frames(1);
  EXPECT_NEAR(animator.NormalizedTime(), (1.0f / 60.0f) / 0.5f, EPS);
}

TEST_F(AnimatorTest, SpeedScalesPlaybackAndANonLoopingClipHoldsItsLastFrame) {
  struct Case {
    float animatorSpeed;
    const char* state;
    float normalized;  // after 30 frames (0.5 s)
  };
  const Case cases[] = {
      {1.0f, "idle", 0.5f},                          // a 1 s loop
      {3.5f, "idle", 1.75f},                         // counts on past 1 while looping
      {2.0f, "wave", 0.25f},                         // 0.5 s x 2 x the state's 0.5 over a 2 s clip
      {0.0f, "idle", 0.0f},  {4.0f, "throw", 1.0f},  // ended: holds at 1 (its end transition takes it to idle instead)
  };
  for (const Case& c : cases) {
    Animator& animator = Figure();
    animator.speed = c.animatorSpeed;
    animator.Play(c.state);
    Frames(30);
    if (std::string(c.state) == "throw") {
      EXPECT_EQ(animator.CurrentStateName(), "idle");
    } else {
      EXPECT_NEAR(animator.NormalizedTime(), c.normalized, EPS) << c.state << " at speed " << c.animatorSpeed;
    }
    engine.Destroy(animator.GetObject());
  }
  // Without an end transition the last frame holds.
  Write("Once", R"({ "states": [ { "name": "wave", "clip": "Clips/Wave" } ] })");
  Animator& once = Figure("Once");
  Frames(150);
  EXPECT_EQ(once.CurrentStateName(), "wave");
  EXPECT_FLOAT_EQ(once.NormalizedTime(), 1.0f);
}

TEST_F(AnimatorTest, ADisabledAnimatorHoldsThePoseAndResumesWhereItStopped) {
  Animator& animator = Figure();
  animator.Play("throw");
  Frames(10);
  const float held = ArmY(animator);
  const float time = animator.NormalizedTime();
  animator.SetEnabled(false);
  animator.SetTrigger("idle");
  Frames(20);
  EXPECT_FLOAT_EQ(ArmY(animator), held);
  EXPECT_FLOAT_EQ(animator.NormalizedTime(), time);
  animator.SetEnabled(true);
  Frames(1);  // the pending trigger is taken now
  EXPECT_EQ(animator.CurrentStateName(), "idle");
}

TEST_F(AnimatorTest, RebindFindsAReplacedPartAndStartsTheDefaultStateFromItsFirstFrame) {
  Animator& animator = Figure();
  animator.Play("throw");
  Frames(20);
  Object& body = Part(animator, "Body");
  engine.Destroy(Part(animator, "Body/ArmR"));
  Object& newArm = engine.CreateObject("ArmR", &body);
  newArm.GetTransform().SetLocalScale(glm::vec3(3.0f));
  Frames(2);  // the old arm is gone; the new one is not bound yet and stays as it was made
  EXPECT_NEAR(newArm.GetTransform().LocalEulerAngles().y, 0.0f, EPS);

  animator.Rebind();
  EXPECT_EQ(animator.CurrentStateName(), "idle");
  EXPECT_FLOAT_EQ(animator.NormalizedTime(), 0.0f);
  EXPECT_NEAR(body.GetTransform().LocalPosition().y, 0.0f, EPS);  // back to rest at once
  Frames(30);
  EXPECT_NEAR(newArm.GetTransform().LocalEulerAngles().y, 5.0f, 0.01f);
  // The wave keys its scale; back in idle the new arm returns to its own rest scale, not the old arm's.
  animator.SetTrigger("throw");
  Frames(1);
  animator.SetTrigger("wave");
  Frames(2);
  EXPECT_NEAR(newArm.GetTransform().LocalScale().x, 2.0f, EPS);
  animator.SetTrigger("idle");
  Frames(1);
  EXPECT_NEAR(newArm.GetTransform().LocalScale().x, 3.0f, EPS);
}

TEST_F(AnimatorTest, EventsFireOncePerPassOverTheirTime) {
  Write("Clips/Tick", R"({ "length": 0.5, "loop": true,
    "events": [ { "time": 0.25, "function": "Say", "argument": "mid" }, { "time": 0, "function": "Mark" } ] })");
  Write("Clips/Once", R"({ "length": 0.5, "events": [ { "time": 0.5, "function": "Mark" } ] })");
  Write("Ticker",
        R"({ "states": [ { "name": "tick", "clip": "Clips/Tick" }, { "name": "once", "clip": "Clips/Once" } ] })");
  Animator& animator = Figure("Ticker");
  EventProbe& probe = animator.GetObject().AddComponent<EventProbe>();
  Frames(110);  // 1.83 s: passes start at 0, 0.5, 1.0 and 1.5
  EXPECT_EQ(probe.marks, 4);
  EXPECT_EQ(probe.arguments, std::vector<std::string>(4, "mid"));

  // One frame spanning two whole passes fires each event twice.
  animator.speed = 60.0f;
  Frames(1);
  EXPECT_EQ(probe.marks, 6);
  EXPECT_EQ(probe.arguments.size(), 6u);

  // At the end of a clip that does not loop: once, however long it holds there.
  animator.speed = 1.0f;
  animator.Play("once");
  Frames(90);
  EXPECT_EQ(probe.marks, 7);

  // An event no component takes is logged once.
  Write("Clips/Nobody", R"({ "length": 0.1, "loop": true, "events": [ { "time": 0.05, "function": "Nobody" } ] })");
  Write("Lonely", R"({ "states": [ { "name": "a", "clip": "Clips/Nobody" } ] })");
  Figure("Lonely");
  Frames(30);
  int lines = 0;
  for (const auto& line : log.Lines()) lines += line.text.find("\"Nobody\"") != std::string::npos ? 1 : 0;
  EXPECT_EQ(lines, 1);
}

// Loaded from a content file, an animator's events must each be taken by a component of its object, as
// a click's method must: wherever on the object that component is written (after the animator, or added
// by the file that places the figure), and an event no component takes fails the load at the animator's
// controller.
TEST_F(AnimatorTest, ALoadedAnimatorsEventsMustEachHaveATakerOnItsObject) {
  RegisterAnimComponents(ComponentRegistry::Instance());
  Write("Clips/Marked", R"({ "length": 0.5, "events": [ { "time": 0.25, "function": "Mark" } ] })");
  Write("Marked",
        R"({ "states": [ { "name": "idle", "clip": "Clips/Idle" }, { "name": "a", "clip": "Clips/Marked" } ] })");
  Write("Figures/Taker", R"({ "name": "Taker", "components": [
    { "class": "Animator", "fields": { "controller": "Marked" } }, { "class": "EventProbe" } ] })");
  Write("Figures/Deaf",
        R"({ "name": "Deaf", "components": [ { "class": "Animator", "fields": { "controller": "Marked" } } ] })");
  Write("Figures/DeafPlaced", R"({ "template": "Figures/Deaf", "components": [ { "class": "EventProbe" } ] })");
  Write("Figures/DeafInside", R"({ "name": "Holder", "children": [ { "template": "Figures/Deaf" } ] })");
  // A controller set again by the placing file is checked there, once.
  Write("Figures/Quiet",
        R"({ "name": "Quiet", "components": [ { "class": "Animator", "fields": { "controller": "Figure" } } ] })");
  Write(
      "Figures/Retold",
      R"({ "template": "Figures/Quiet", "overrides": [ { "class": "Animator", "fields": { "controller": "Marked" } } ] })");
  struct Case {
    const char* path;
    const char* error;  // the one error line, or null when the load succeeds
  };
  const Case cases[] = {
      {"Figures/Taker", nullptr},
      {"Figures/DeafPlaced", nullptr},
      {"Figures/DeafInside",
       "/Figures/Deaf.json: /components/0/fields/controller: no component on this object has a method \"Mark\" "
       "that content may call, for the event of the clip \"Clips/Marked\""},
      {"Figures/Quiet", nullptr},
      {"Figures/Retold", "/Figures/Retold.json: /overrides/0/fields/controller: no component on this object"},
  };
  SceneLoader loader(resources);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    Log::Capture capture;
    Object* placed = loader.Instantiate(engine, c.path);
    std::vector<std::string> errors;
    for (const auto& line : capture.Lines()) {
      if (line.level == Log::Level::Error) errors.push_back(line.text);
    }
    if (c.error == nullptr) {
      EXPECT_NE(placed, nullptr);
      EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
    } else {
      EXPECT_EQ(placed, nullptr);
      ASSERT_EQ(errors.size(), 1u) << ::testing::PrintToString(errors);
      EXPECT_NE(errors[0].find(c.error), std::string::npos) << errors[0];
    }
  }
}

TEST_F(AnimatorTest, UnknownNamesAndMissingPartsAreLoggedOnceAndIgnored) {
  Write("Clips/Ghost", R"({ "length": 1, "loop": true, "tracks": [
    { "path": "Body/Tail", "property": "position", "keys": [[0, [0, 0, 0]], [1, [1, 0, 0]]] },
    { "path": "Body/ArmR", "property": "position", "keys": [[0, [0, 0, 0]], [1, [1, 0, 0]]] } ] })");
  Write("Ghost", R"({ "triggers": ["go"], "states": [ { "name": "a", "clip": "Clips/Ghost" } ] })");
  Animator& animator = Figure("Ghost");
  for (int i = 0; i < 2; ++i) {
    animator.SetTrigger("jump");
    animator.Play("fly");
    animator.Rebind();
    Frames(30);
  }
  EXPECT_EQ(animator.CurrentStateName(), "a");
  EXPECT_NEAR(Part(animator, "Body/ArmR").GetTransform().LocalPosition().x, 0.5f, EPS);  // the rest still plays
  const char* fragments[] = {"no part at \"Body/Tail\"", "no trigger \"jump\"", "no state \"fly\""};
  for (const char* fragment : fragments) {
    int lines = 0;
    for (const auto& line : log.Lines()) lines += line.text.find(fragment) != std::string::npos ? 1 : 0;
    EXPECT_EQ(lines, 1) << fragment;
  }
}

TEST(AnimatorContent, ErrorsNameTheFileAndThePlaceAndPlayNothing) {
  struct Case {
    const char* controller;
    const char* clip;  // written as Clips/Bad when given
    const char* expected;
    int errors;  // a clip that fails is named by itself and by the state that asked for it
  };
  const Case cases[] = {
      {R"({ "states": [ { "name": "a", "clip": "Clips/Idle" } ], "default": "b" })", nullptr,
       "Bad.json: /default: no state is named \"b\"", 1},
      {R"({ "states": [ { "name": "a", "clip": "Clips/Idle" } ], "transitions": [ { "from": "a", "to": "c", "trigger": "t" } ] })",
       nullptr, "/transitions/0/to: no state is named \"c\"", 1},
      {R"({ "states": [ { "name": "a", "clip": "Clips/Idle" } ], "transitions": [ { "from": "*", "to": "a", "trigger": "t" } ] })",
       nullptr, "/transitions/0/trigger: expected the name of a listed trigger", 1},
      {R"({ "states": [ { "name": "a", "clip": "Clips/Idle" } ], "transitions": [ { "from": "a", "to": "a", "atEnd": true } ] })",
       nullptr, "/transitions/0/atEnd: only a state that does not loop ends", 1},
      {R"({ "states": [ { "name": "a", "clip": "Clips/Idle" } ], "speed": 2 })", nullptr,
       "Bad.json: /speed: unknown member", 1},
      {R"({ "states": [ { "name": "a", "clip": "Clips/Missing" } ] })", nullptr,
       "/states/0/clip: the clip \"Clips/Missing\"", 2},
      {R"({ "states": [ { "name": "a", "clip": "../Bad" } ] })", nullptr, "Animation clip \"../Bad\" cannot be loaded",
       2},
      {R"({ "states": [ { "name": "a", "clip": "Clips/Bad" } ] })",
       R"({ "tracks": [ { "path": "Body", "property": "colour", "keys": [[0, [0, 0, 0]]] } ] })",
       "Bad.json: /tracks/0/property: expected \"position\", \"rotation\", \"scale\" or \"active\"", 2},
      {R"({ "states": [ { "name": "a", "clip": "Clips/Bad" } ] })",
       R"({ "tracks": [ { "path": "Body", "property": "scale", "keys": [[1, [0, 0, 0]], [0.5, [1, 1, 1]]] } ] })",
       "/tracks/0/keys/1: keys must be in time order", 2},
      {R"({ "states": [ { "name": "a", "clip": "Clips/Bad" } ] })",
       R"({ "length": 1, "events": [ { "time": 1.5, "function": "Mark" } ] })", "/events/0: the event comes after", 2},
  };
  Log::Capture log;
  int index = 0;
  for (const Case& c : cases) {
    testing_support::ScratchDir dir;
    auto write = [&dir](const std::string& path, const std::string& text) {
      const auto file = dir / (path + ".json");
      std::filesystem::create_directories(file.parent_path());
      std::ofstream(file) << text;
    };
    write("Clips/Idle", IDLE);
    write("Bad", c.controller);
    if (c.clip) write("Clips/Bad", c.clip);
    Resources resources{dir.Path().string()};
    Engine engine;
    InstallSystems(engine, {.resources = &resources});
    Object& root = engine.CreateObject("Figure");
    Animator& animator = root.AddComponent<Animator>();
    animator.controller = "Bad";
    log.Take();
    engine.Frame(FRAME);
    engine.Frame(FRAME);
    animator.SetTrigger("t");
    EXPECT_FALSE(animator.HasController()) << "case " << index;
    EXPECT_EQ(animator.CurrentStateName(), "") << "case " << index;
    EXPECT_TRUE(log.Contains(c.expected))
        << "case " << index << ": " << (log.Lines().empty() ? "" : log.Lines()[0].text);
    int errors = 0;
    for (const auto& line : log.Lines()) errors += line.level == Log::Level::Error ? 1 : 0;
    EXPECT_EQ(errors, c.errors) << "case " << index;
    ++index;
  }
}

// The figures' controllers in the game's own content carry the triggers the batter and the pitcher fire,
// and the throw lasts past its 0.73 s release while the swing ends before the batter is ready again.
TEST(AnimationContent, BatterAndPitcherControllersLoadWithTheirTriggers) {
  Log::Capture log;
  Resources resources;
  AnimationLibrary library(resources);
  struct Case {
    const char* path;
    const char* idle;
    const char* action;
    float minLength;
    float maxLength;
  };
  const Case cases[] = {{"Animations/Pitcher/Pitcher", "throw_idle", "throw", 0.73f, 10.0f},
                        {"Animations/Batter/Batter", "hit_idle", "hit", 0.0f, 1.5416667f}};
  for (const Case& c : cases) {
    const auto controller = library.Controller(c.path);
    ASSERT_NE(controller, nullptr) << c.path;
    EXPECT_NE(controller->FindTrigger(c.idle), AnimatorController::NONE);
    EXPECT_NE(controller->FindTrigger(c.action), AnimatorController::NONE);
    EXPECT_EQ(controller->states[static_cast<size_t>(controller->defaultState)].name, c.idle);
    const auto& action = controller->states[static_cast<size_t>(controller->FindState(c.action))];
    EXPECT_FALSE(action.loop);
    EXPECT_GT(action.clip->length, c.minLength);
    EXPECT_LE(action.clip->length, c.maxLength);
    const auto* end = controller->EndTransition(controller->FindState(c.action));
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(end->to, controller->defaultState);
  }
  EXPECT_TRUE(log.Lines().empty()) << log.Lines()[0].text;
}

}  // namespace
}  // namespace slugger
