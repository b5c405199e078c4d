// The frame's pointer state as the host feeds it: presses that begin and end within one frame still show
// on two frames, several sources share the one primary pointer, and the multi-touch switch decides what a
// second finger does.
#include "platform/scene/input.h"

#include <gtest/gtest.h>

#include "platform/scene/engine.h"
#include "platform/scene/input_settings.h"
#include "support/installed_system.h"

namespace slugger {
namespace {

using Source = Input::Source;

// What one frame showed, compactly: D down, H held, U up, T tapped.
std::string Flags(const Input& input) {
  std::string flags;
  if (input.PointerDown()) flags += 'D';
  if (input.PointerHeld()) flags += 'H';
  if (input.PointerUp()) flags += 'U';
  if (input.Tapped()) flags += 'T';
  return flags;
}

std::string Frame(Input& input) {
  input.OnInput();
  return Flags(input);
}

// An engine whose multi-touch switch is set; the input reads the switch of the running engine.
class MultiTouch {
 public:
  explicit MultiTouch(bool enabled) { InputSettings::Of(_engine).SetMultiTouchEnabled(enabled); }

 private:
  Engine _engine;
};

TEST(Input, PressAndReleaseInOneFrameShowOnTwoFramesAndTheStateHoldsBetweenFeeds) {
  Input input;
  input.QueueDown(Source::Mouse, 0, {10, 20});
  input.QueueMove(Source::Mouse, 0, {30, 40});
  input.QueueUp(Source::Mouse, 0, {50, 60});
  input.QueueDown(Source::Mouse, 0, {70, 80});

  EXPECT_EQ(Frame(input), "DHT");
  // The move came before the release, so it is this frame's; the release waits.
  EXPECT_EQ(input.PointerPosition(), glm::vec2(30, 40));
  // Fed between frames, nothing changes until the next input step.
  input.QueueMove(Source::Mouse, 0, {1, 1});
  EXPECT_EQ(Flags(input), "DHT");
  EXPECT_EQ(input.PointerPosition(), glm::vec2(30, 40));

  EXPECT_EQ(Frame(input), "U");
  EXPECT_EQ(input.PointerPosition(), glm::vec2(50, 60));
  EXPECT_EQ(Frame(input), "DHT");
  EXPECT_EQ(input.PointerPosition(), glm::vec2(1, 1));
  EXPECT_EQ(Frame(input), "H");
  EXPECT_EQ(Frame(input), "H");
}

TEST(Input, SourcesShareThePrimaryPointer) {
  Input input;
  input.QueueMove(Source::Mouse, 0, {5, 6});
  EXPECT_EQ(Frame(input), "");
  EXPECT_TRUE(input.PointerHovering());

  // Space presses where the pointer is; the mouse pressing as well is a tap but no second down.
  input.QueueTapButton(0, true);
  EXPECT_EQ(Frame(input), "DHT");
  EXPECT_EQ(input.PointerPosition(), glm::vec2(5, 6));
  input.QueueDown(Source::Mouse, 0, {7, 8});
  EXPECT_EQ(Frame(input), "HT");
  input.QueueTapButton(0, false);
  EXPECT_EQ(Frame(input), "H");
  input.QueueUp(Source::Mouse, 0, {9, 9});
  EXPECT_EQ(Frame(input), "U");

  // A finger takes the pointer from the hovering mouse, and the mouse cannot move it while it is down.
  input.QueueDown(Source::Finger, 3, {100, 200});
  input.QueueMove(Source::Mouse, 0, {1, 1});
  EXPECT_EQ(Frame(input), "DHT");
  EXPECT_FALSE(input.PointerHovering());
  EXPECT_EQ(input.PointerPosition(), glm::vec2(100, 200));
  // A release nobody pressed changes nothing.
  input.QueueUp(Source::Script, 0, {0, 0});
  input.QueueTapButton(7, false);
  EXPECT_EQ(Frame(input), "H");
}

TEST(Input, FurtherFingersAreTapsWithMultiTouchAndIgnoredWithout) {
  for (const bool multiTouch : {true, false}) {
    SCOPED_TRACE(multiTouch ? "multi-touch on" : "multi-touch off");
    MultiTouch setting(multiTouch);
    Input input;
    input.QueueDown(Source::Finger, 1, {10, 10});
    EXPECT_EQ(Frame(input), "DHT");

    input.QueueDown(Source::Finger, 2, {300, 300});
    input.QueueMove(Source::Finger, 2, {310, 310});
    EXPECT_EQ(Frame(input), multiTouch ? "HT" : "H");
    EXPECT_EQ(input.PointerPosition(), glm::vec2(10, 10));

    // The first finger lifts: the second, still down, does not become the pointer.
    input.QueueUp(Source::Finger, 1, {12, 12});
    EXPECT_EQ(Frame(input), "U");
    input.QueueMove(Source::Finger, 2, {320, 320});
    input.QueueUp(Source::Finger, 2, {320, 320});
    EXPECT_EQ(Frame(input), "");
    EXPECT_EQ(input.PointerPosition(), glm::vec2(12, 12));

    // With no finger down, the next one is the pointer again.
    input.QueueDown(Source::Finger, 2, {50, 60});
    EXPECT_EQ(Frame(input), "DHT");
    EXPECT_EQ(input.PointerPosition(), glm::vec2(50, 60));
  }
}

TEST(Input, IsTheFirstStepOfTheFrame) {
  Engine engine;
  EXPECT_EQ(Input::Current(), nullptr);
  Input& input = testing_support::InstallSystemsKeeping<Input>(engine);
  EXPECT_EQ(Input::Current(), &input);

  struct Reader : Component {
    std::string seen;
    void Update() override { seen += Flags(*Input::Current()); }
  };
  Reader& reader = engine.CreateObject("Reader").AddComponent<Reader>();
  engine.Frame(1.0 / 60.0);
  input.QueueDown(Source::Script, 0, {1, 2});
  input.QueueUp(Source::Script, 0, {1, 2});
  engine.Frame(1.0 / 60.0);
  EXPECT_EQ(reader.seen, "DHT");
  engine.Frame(1.0 / 60.0);
  EXPECT_EQ(reader.seen, "DHTU");
}

}  // namespace
}  // namespace slugger

namespace slugger {
namespace {

// A press's own time becomes game time within the frame that hears it: its offset into the frame's
// span, clamped to the span; without a time, or when held back a frame, it is that frame's own time.
TEST(Input, APressTakesItsTimeWithinTheSpanOfTheFrameThatHearsIt) {
  Engine engine;
  Input& input = testing_support::InstallSystemsKeeping<Input>(engine);
  constexpr int64_t FRAME = FrameClock::TICKS_PER_SECOND / 60;
  engine.Frame(1.0 / 60.0);
  struct Case {
    double at;
    int64_t intoSpan;
  };
  const Case cases[] = {
      {0.0, 0}, {0.004, FrameClock::ToTicks(0.004)}, {1.0 / 60.0, FRAME}, {0.5, FRAME}, {Input::NO_TIME, FRAME}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.at);
    const int64_t spanStart = engine.Clock().GameTicks();
    input.QueueDown(Source::Script, 0, {1, 2}, c.at);
    input.QueueUp(Source::Script, 0, {1, 2});
    engine.Frame(1.0 / 60.0);
    ASSERT_TRUE(input.PointerDown());
    EXPECT_EQ(input.PointerDownTicks(), spanStart + c.intoSpan);
    EXPECT_EQ(input.TapTicks(), input.PointerDownTicks());
    engine.Frame(1.0 / 60.0);
  }
  // Released and pressed again in one feed: the new press is the next frame's, at that frame's end.
  input.QueueDown(Source::Mouse, 0, {1, 2}, 0.0);
  engine.Frame(1.0 / 60.0);
  input.QueueUp(Source::Mouse, 0, {1, 2});
  input.QueueDown(Source::Finger, 7, {1, 2}, 0.001);
  engine.Frame(1.0 / 60.0);
  EXPECT_FALSE(input.PointerDown());
  engine.Frame(1.0 / 60.0);
  ASSERT_TRUE(input.PointerDown());
  EXPECT_EQ(input.PointerDownTicks(), engine.Clock().GameTicks());
}

}  // namespace
}  // namespace slugger
