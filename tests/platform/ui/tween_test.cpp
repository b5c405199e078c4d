// Tweens: forwards, in reverse, restarted, looping and ping-ponging without end, paused by disabling,
// rotations through Euler angles, delays, time scale, tweens begun from code, content fields, and the
// system's walk in scene order while finished handlers change what plays. Frames are 1/60 s, as headless.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "app/engine_systems.h"
#include "platform/log/log.h"
#include "platform/scene/binder.h"
#include "platform/scene/engine.h"
#include "platform/ui/tween_alpha.h"
#include "platform/ui/tween_position.h"
#include "platform/ui/tween_rotation.h"
#include "platform/ui/tween_scale.h"
#include "platform/ui/tween_system.h"
#include "platform/ui/widget.h"

namespace slugger {
namespace {

constexpr double FRAME = 1.0 / 60.0;
constexpr float EPS = 1e-4f;

class TweenTest : public ::testing::Test {
 protected:
  TweenTest() { InstallSystems(engine); }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine.Frame(FRAME);
  }

  // A position tween on a new object, from x = 0 to x = `toX`, counting its Finished() raises.
  TweenPosition& MoveX(const std::string& name, float toX, float duration,
                       Tweener::Style style = Tweener::Style::Once) {
    Object& object = engine.CreateObject(name);
    auto tween = std::make_unique<TweenPosition>();
    tween->to = {toX, 0.0f, 0.0f};
    tween->duration = duration;
    tween->style = style;
    auto& added = static_cast<TweenPosition&>(object.AddComponent(std::move(tween)));
    added.Finished().Subscribe(added, [this, name] { finished.push_back(name); });
    return added;
  }

  static float X(const Tweener& tween) { return tween.GetTransform().LocalPosition().x; }

  Engine engine;
  std::vector<std::string> finished;
};

TEST_F(TweenTest, PlaysForwardsAndEndsExactlyOnItsLastFrame) {
  TweenPosition& tween = MoveX("a", 24.0f, 0.4f);
  Frames(12);
  EXPECT_NEAR(X(tween), 12.0f, EPS);
  EXPECT_NEAR(tween.TweenFactor(), 0.5f, EPS);
  Frames(11);  // frame 23
  EXPECT_LT(tween.TweenFactor(), 1.0f);
  EXPECT_TRUE(finished.empty());
  Frames(1);  // frame 24: 0.4 s at 1/60 s
  EXPECT_EQ(tween.TweenFactor(), 1.0f);
  EXPECT_EQ(X(tween), 24.0f);
  EXPECT_EQ(finished, std::vector<std::string>{"a"});
  EXPECT_FALSE(tween.Enabled());  // a finished Once tween stops
  Frames(30);
  EXPECT_EQ(finished.size(), 1u);
  EXPECT_EQ(engine.GetSystem<TweenSystem>()->PlayingCount(), 0u);
}

// A tween played during a frame (here from an Update, before the tweens step) takes that frame as its
// start, so it still needs its whole duration.
class BeginOnFrame : public Component {
 public:
  uint64_t frame = 0;
  void Update() override {
    if (GetEngine().Clock().FrameIndex() == frame) TweenPosition::Begin(GetObject(), 0.4f, {24.0f, 0.0f, 0.0f});
  }
};

TEST_F(TweenTest, ATweenStartedDuringAFrameReachesItsEndAFullDurationLater) {
  Object& object = engine.CreateObject("mover");
  object.AddComponent<BeginOnFrame>().frame = 5;
  Frames(5);
  auto* tween = object.GetComponent<TweenPosition>();
  ASSERT_NE(tween, nullptr);
  EXPECT_EQ(tween->TweenFactor(), 0.0f);
  Frames(23);  // frame 28
  EXPECT_LT(tween->TweenFactor(), 1.0f);
  Frames(1);  // frame 29 = 5 + 24
  EXPECT_EQ(X(*tween), 24.0f);
}

TEST_F(TweenTest, PlaysInReverseAndTurnsRoundMidWay) {
  TweenPosition& tween = MoveX("a", 10.0f, 1.0f);
  Frames(60);
  ASSERT_EQ(finished.size(), 1u);
  tween.PlayReverse();
  EXPECT_TRUE(tween.Enabled());
  EXPECT_FALSE(tween.IsForward());
  Frames(30);
  EXPECT_NEAR(X(tween), 5.0f, EPS);
  Frames(30);
  EXPECT_EQ(X(tween), 0.0f);
  EXPECT_EQ(finished.size(), 2u);  // the end in reverse is an end too

  tween.PlayForward();
  Frames(45);
  tween.PlayReverse();  // turning round mid-way goes straight back
  Frames(15);
  EXPECT_NEAR(X(tween), 5.0f, EPS);
}

TEST_F(TweenTest, ResetToBeginningRestartsMidWay) {
  TweenPosition& tween = MoveX("a", 10.0f, 1.0f);
  Frames(30);
  tween.ResetToBeginning();
  EXPECT_EQ(X(tween), 0.0f);  // applied at once
  EXPECT_EQ(tween.TweenFactor(), 0.0f);
  Frames(59);
  EXPECT_TRUE(finished.empty());
  Frames(1);
  EXPECT_EQ(finished.size(), 1u);

  // In reverse the beginning is `to`; PlayForward then ResetToBeginning restarts forwards from `from`.
  tween.PlayReverse();
  Frames(30);
  tween.ResetToBeginning();
  EXPECT_EQ(X(tween), 10.0f);
  tween.PlayForward();
  tween.ResetToBeginning();
  EXPECT_EQ(X(tween), 0.0f);
  Frames(30);
  EXPECT_NEAR(X(tween), 5.0f, EPS);
}

TEST_F(TweenTest, PingPongGoesOnWithoutEndAndStaysBetweenItsEnds) {
  TweenPosition& tween = MoveX("a", 10.0f, 0.5f, Tweener::Style::PingPong);
  Frames(45);  // 0.75 s: half way back
  EXPECT_NEAR(X(tween), 5.0f, EPS);
  EXPECT_TRUE(tween.IsForward());  // still played forwards, on its way back
  Frames(15);                      // 1 s: home again
  EXPECT_EQ(X(tween), 0.0f);
  float low = 1e9f;
  float high = -1e9f;
  for (int i = 0; i < 60 * 600; ++i) {  // ten minutes, 1200 periods
    Frames(1);
    low = std::min(low, X(tween));
    high = std::max(high, X(tween));
  }
  EXPECT_EQ(low, 0.0f);
  EXPECT_EQ(high, 10.0f);
  EXPECT_TRUE(tween.Enabled());
  EXPECT_TRUE(finished.empty());
  Frames(15);  // exact time keeps the phase: 601.25 s is a quarter past a period
  EXPECT_NEAR(X(tween), 5.0f, EPS);
}

TEST_F(TweenTest, LoopStartsOverWithoutEnd) {
  TweenPosition& tween = MoveX("a", 10.0f, 1.0f, Tweener::Style::Loop);
  Frames(90);
  EXPECT_NEAR(X(tween), 5.0f, EPS);
  Frames(45);
  EXPECT_NEAR(X(tween), 2.5f, EPS);
  Frames(60 * 100);
  EXPECT_NEAR(X(tween), 2.5f, EPS);
  EXPECT_TRUE(tween.Enabled());
  EXPECT_TRUE(finished.empty());

  tween.PlayReverse();  // a reversed loop runs down to `from` and starts over at `to`
  Frames(45);
  EXPECT_NEAR(X(tween), 5.0f, EPS);
  Frames(30);
  EXPECT_EQ(X(tween), 10.0f);
  Frames(15);
  EXPECT_NEAR(X(tween), 7.5f, EPS);
}

TEST_F(TweenTest, DisablingOrHidingPausesAndEnablingContinues) {
  struct Case {
    const char* name;
    void (*pause)(Tweener&, bool);
  };
  const Case cases[] = {
      {"component", [](Tweener& t, bool on) { t.SetEnabled(on); }},
      {"object", [](Tweener& t, bool on) { t.GetObject().SetActive(on); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TweenPosition& tween = MoveX(c.name, 10.0f, 1.0f);
    Frames(15);
    c.pause(tween, false);
    Frames(120);
    EXPECT_NEAR(X(tween), 2.5f, EPS);
    c.pause(tween, true);
    Frames(15);
    EXPECT_NEAR(X(tween), 5.0f, EPS);
    Frames(30);
    EXPECT_EQ(finished.back(), c.name);
  }
}

TEST_F(TweenTest, RotationTurnsAFullTurnThroughItsEulerAngles) {
  Object& object = engine.CreateObject("bat");
  auto& tween = object.AddComponent<TweenRotation>();
  tween.to = {0.0f, 360.0f, 0.0f};
  // The object's forward axis after each quarter: a blend of rotations would not move at all.
  const glm::vec3 forwards[] = {{1, 0, 0}, {0, 0, -1}, {-1, 0, 0}, {0, 0, 1}};
  for (const glm::vec3& expected : forwards) {
    Frames(15);
    const glm::vec3 forward = object.GetTransform().Forward();
    EXPECT_NEAR(glm::distance(forward, expected), 0.0f, EPS) << forward.x << " " << forward.y << " " << forward.z;
  }
  EXPECT_FALSE(tween.Enabled());

  // Euler angles are blended one by one: half way from (0, 0, 0) to (0, 180, 90) is (0, 90, 45).
  tween.to = {0.0f, 180.0f, 90.0f};
  tween.ResetToBeginning();
  tween.PlayForward();
  Frames(30);
  const glm::quat expected = Transform::QuatFromEuler({0.0f, 90.0f, 45.0f});
  EXPECT_NEAR(std::abs(glm::dot(object.GetTransform().LocalRotation(), expected)), 1.0f, EPS);
}

TEST_F(TweenTest, DelayHoldsTheStartValueAndIsWaitedEachTimeItSetsOff) {
  TweenPosition& tween = MoveX("a", 24.0f, 0.4f);
  tween.GetTransform().SetLocalPosition({50.0f, 0.0f, 0.0f});
  tween.delay = 0.1f;  // read when it first steps, so code may set it after adding the tween
  Frames(6);
  EXPECT_EQ(X(tween), 0.0f);  // waiting, at its start
  EXPECT_EQ(tween.TweenFactor(), 0.0f);
  Frames(12);
  EXPECT_NEAR(X(tween), 12.0f, EPS);
  Frames(12);  // 6 + 24
  EXPECT_EQ(finished.size(), 1u);

  tween.PlayReverse();  // sets off from its end: waits again
  Frames(6);
  EXPECT_EQ(X(tween), 24.0f);
  Frames(6);
  EXPECT_NEAR(X(tween), 18.0f, EPS);
  tween.PlayForward();  // turning round mid-way: no delay
  Frames(1);
  EXPECT_NEAR(X(tween), 19.0f, EPS);
}

// A tween played as though it had set off at a past instant shows at once where it stands now, and at
// every later frame the value SampleAfter gives for the time since that instant, delay included, at any
// frame length; it finishes like any other.
TEST_F(TweenTest, PlayedSinceAnInstantItShowsTheValueForTheTimeSinceThenAtEveryFrame) {
  for (const double frame : {1.0 / 60.0, 1.0 / 144.0, 1.0 / 30.0}) {
    SCOPED_TRACE(frame);
    TweenPosition& tween = MoveX("since", 24.0f, 0.4f);
    tween.delay = 0.05f;
    tween.SetEnabled(false);
    engine.Frame(frame);
    const int64_t setOff = engine.Clock().GameTicks() - FrameClock::ToTicks(0.07);
    tween.PlayForwardSince(setOff);
    EXPECT_NEAR(X(tween), 24.0f * 0.02f / 0.4f, EPS) << "0.07 s since, 0.05 s of it the delay";
    for (int i = 0; i < 60 && tween.Enabled(); ++i) {
      engine.Frame(frame);
      const int64_t elapsed = engine.Clock().GameTicks() - setOff;
      EXPECT_EQ(X(tween), 24.0f * tween.SampleAfter(elapsed));
      EXPECT_EQ(tween.ValueAfter(elapsed).x, X(tween));
    }
    EXPECT_EQ(X(tween), 24.0f);
    EXPECT_EQ(finished.size(), 1u);
    finished.clear();
    engine.Destroy(tween.GetObject());
  }
  TweenPosition& tween = MoveX("curve", 10.0f, 0.4f);
  EXPECT_EQ(tween.SampleAfter(-5), 0.0f);
  EXPECT_EQ(tween.SampleAfter(FrameClock::ToTicks(0.1)), 0.25f);
  EXPECT_EQ(tween.SampleAfter(FrameClock::ToTicks(9.0)), 1.0f);
}

TEST_F(TweenTest, TimeScaleIsHonouredUnlessIgnored) {
  TweenPosition& scaled = MoveX("scaled", 10.0f, 1.0f);
  TweenPosition& unscaled = MoveX("unscaled", 10.0f, 1.0f);
  unscaled.ignoreTimeScale = true;
  engine.Clock().SetTimeScale(0.5f);
  Frames(60);
  EXPECT_NEAR(X(scaled), 5.0f, EPS);
  EXPECT_EQ(X(unscaled), 10.0f);
  engine.Clock().SetTimeScale(0.0f);
  unscaled.PlayReverse();
  Frames(30);
  EXPECT_NEAR(X(scaled), 5.0f, EPS);
  EXPECT_NEAR(X(unscaled), 5.0f, EPS);
  // An application pause stops every tween, real-time ones included.
  engine.SetApplicationPaused(true);
  Frames(30);
  engine.SetApplicationPaused(false);
  Frames(1);
  EXPECT_NEAR(X(unscaled), 5.0f - 10.0f / 60.0f, EPS);
}

TEST_F(TweenTest, BeginFromCodeAddsOrReusesTheTween) {
  Object& panel = engine.CreateObject("panel");
  auto& widget = panel.AddComponent<Widget>();
  TweenAlpha& fade = TweenAlpha::Begin(panel, 0.2f, 0.0f);
  int ends = 0;
  fade.Finished().Subscribe(fade, [&] { ++ends; });
  Frames(6);
  EXPECT_NEAR(widget.Alpha(), 0.5f, EPS);
  Frames(6);
  EXPECT_EQ(widget.Alpha(), 0.0f);
  EXPECT_EQ(ends, 1);

  // Again on the same object: the same tween, from the current value, keeping a style set on it.
  fade.style = Tweener::Style::PingPong;
  TweenAlpha& again = TweenAlpha::Begin(panel, 0.4f, 1.0f);
  EXPECT_EQ(&again, &fade);
  Frames(12);
  EXPECT_NEAR(widget.Alpha(), 0.5f, EPS);
  Frames(24);
  EXPECT_NEAR(widget.Alpha(), 0.5f, EPS);  // on its way back
  EXPECT_EQ(ends, 1);

  Object& ball = engine.CreateObject("ball");
  ball.GetTransform().SetLocalScale(glm::vec3(2.0f));
  TweenScale& grow = TweenScale::Begin(ball, 3.0f, glm::vec3(7.0f));
  Frames(90);
  EXPECT_NEAR(ball.GetTransform().LocalScale().x, 4.5f, EPS);
  Frames(90);
  EXPECT_EQ(ball.GetTransform().LocalScale(), glm::vec3(7.0f));
  EXPECT_FALSE(grow.Enabled());
}

TEST_F(TweenTest, AlphaTweenWithoutAWidgetSaysSoOnce) {
  Log::Capture capture;
  Object& plain = engine.CreateObject("Plain");
  TweenAlpha& fade = TweenAlpha::Begin(plain, 0.1f, 0.0f);
  EXPECT_EQ(fade.Value(), 1.0f);
  Frames(10);
  size_t warnings = 0;
  for (const Log::Line& line : capture.Lines()) {
    warnings += line.text == "The alpha tween on \"Plain\" has no Widget to fade" ? 1 : 0;
  }
  EXPECT_EQ(warnings, 1u);
  EXPECT_FALSE(fade.Enabled());  // it still ends, so callers waiting for it go on
}

TEST_F(TweenTest, ContentSetsTheFieldsAndADisabledTweenWaitsForCode) {
  const nlohmann::json fields = {{"from", {1, 1, 1}},       {"to", {3, 3, 3}},
                                 {"duration", 1.0},         {"delay", 0.25},
                                 {"style", "Once"},         {"curve", {{0, 0}, {0.5, 1}, {1, 1}}},
                                 {"ignoreTimeScale", true}, {"startForward", false}};
  Object& object = engine.CreateObject("pop");
  TweenScale* tween = nullptr;
  {
    // As the loader builds it: fields and "enabled": false are set before Awake.
    Engine::Build build(engine);
    tween = &object.AddComponent<TweenScale>();
    BindContext context("Tween.json");
    ASSERT_TRUE(ReadFields(tween, FieldsOf<TweenScale>(), fields, context));
    tween->SetEnabled(false);
  }
  TweenScale& added = *tween;
  EXPECT_TRUE(added.ignoreTimeScale);
  EXPECT_EQ(added.delay, 0.25f);
  engine.Clock().SetTimeScale(0.0f);
  Frames(30);
  EXPECT_EQ(object.GetTransform().LocalScale(), glm::vec3(1.0f));  // untouched until played
  EXPECT_FALSE(added.IsForward());                                 // set to start in reverse, from `to`
  EXPECT_EQ(added.TweenFactor(), 1.0f);

  added.PlayReverse();
  Frames(15);  // the delay
  EXPECT_EQ(object.GetTransform().LocalScale(), glm::vec3(3.0f));
  Frames(30);  // factor 0.5, which the curve maps to the whole way
  EXPECT_NEAR(added.TweenFactor(), 0.5f, EPS);
  EXPECT_NEAR(object.GetTransform().LocalScale().x, 3.0f, EPS);
  Frames(15);
  EXPECT_NEAR(object.GetTransform().LocalScale().x, 2.0f, EPS);  // factor 0.25 on the curve's first half

  // Played before its hidden object ever woke, it still sets off from `to`.
  engine.Clock().SetTimeScale(1.0f);
  Object& hidden = engine.CreateObject("hidden");
  hidden.SetActive(false);
  TweenPosition* slide = nullptr;
  {
    Engine::Build build(engine);
    slide = &hidden.AddComponent<TweenPosition>();
    BindContext context("Tween.json");
    ASSERT_TRUE(ReadFields(slide, FieldsOf<TweenPosition>(), {{"to", {8, 0, 0}}, {"startForward", false}}, context));
  }
  slide->PlayReverse();
  hidden.SetActive(true);
  Frames(30);
  EXPECT_NEAR(hidden.GetTransform().LocalPosition().x, 4.0f, EPS);

  BindContext wrong("Tween.json");
  Log::Capture capture;
  TweenScale other;
  EXPECT_FALSE(ReadFields(&other, FieldsOf<TweenScale>(), {{"style", "Bounce"}}, wrong));
  EXPECT_TRUE(capture.Contains("expected one of \"Once\", \"Loop\", \"PingPong\""));
}

// Finishes of one frame run in scene order, and a handler may destroy, disable or start tweens that the
// walk has not reached yet.
TEST_F(TweenTest, FinishedHandlersMayChangeWhatPlaysDuringTheWalk) {
  Object& holder = engine.CreateObject("holder");
  TweenPosition& second = MoveX("second", 1.0f, 0.5f);
  TweenPosition& third = MoveX("third", 1.0f, 1.0f);
  TweenPosition& fourth = MoveX("fourth", 1.0f, 0.5f);
  // Playing since after the others, but moved under the first root, so it comes first in the scene.
  TweenPosition& first = MoveX("first", 1.0f, 0.5f);
  Frames(1);
  first.GetObject().SetParent(&holder);
  Object* host = nullptr;
  first.Finished().Subscribe(first, [&] {
    engine.Destroy(second.GetObject());
    third.SetEnabled(false);
    host = &engine.CreateObject("late");
    TweenPosition::Begin(*host, 1.0f / 60.0f, {1.0f, 0.0f, 0.0f});
  });
  fourth.Finished().Subscribe(fourth, [&] { fourth.PlayReverse(); });
  Frames(29);
  // The walk follows the scene: "first" ends first; "second" was destroyed and "third" disabled before
  // their turn, so neither moved again; "fourth" ended and played on in reverse.
  EXPECT_EQ(finished, (std::vector<std::string>{"first", "fourth"}));
  Frames(1);
  EXPECT_FALSE(third.Enabled());
  EXPECT_NEAR(X(third), 29.0f / 60.0f, EPS);
  EXPECT_NEAR(X(fourth), 1.0f - 1.0f / 30.0f, EPS);
  ASSERT_NE(host, nullptr);
  EXPECT_EQ(host->GetTransform().LocalPosition().x, 1.0f);  // started in the handler, moved on the next frame
}

}  // namespace
}  // namespace slugger
