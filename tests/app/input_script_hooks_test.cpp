// The pointer commands of the script driver in-process: `click` taps a live button at once and refuses,
// changing nothing, one that cannot be tapped; `tap` and `drag` go through the frames' input step.
#include "app/input_script_hooks.h"

#include <gtest/gtest.h>

#include <sstream>
#include <utility>

#include <nlohmann/json.hpp>

#include "app/frame_host.h"
#include "app/script_driver.h"
#include "platform/log/log.h"
#include "platform/scene/frame_clock.h"
#include "platform/script/script_registry.h"
#include "platform/ui/center_on_child.h"
#include "platform/ui/scroll_view.h"
#include "script_answers.h"
#include "support/pointer_scene.h"

namespace slugger {
namespace {

using nlohmann::json;

// Runs the pointer commands against a scene with one button in the middle of the screen and a host
// that counts the frames it is asked for. Script lines go through the driver to the hooks, which
// share the scene's engine and device, the host and the log with the test; errors come back as
// JSON answers. The frame count and the click count together tell the commands apart: a click
// needs no frame, a tap waits for frames that the test runs, and a drag runs its own through the
// host.
class FramesHost : public FrameHost {
 public:
  explicit FramesHost(testing::PointerScene& scene) : _scene(scene) {}
  bool RunFrame() override {
    ++frames;
    _scene.Frame();
    return true;
  }
  bool Idle() override { return true; }
  int frames = 0;

 private:
  testing::PointerScene& _scene;
};

class InputScriptHooksTest : public ::testing::Test {
 protected:
  InputScriptHooksTest() {
    RegisterInputScriptHooks(registry, {scene.engine, scene.device, host, driver, log});
    Object& use = scene.AddTouchable("ButtonUse", {0, 0}, {200, 100});
    use.GetComponent<Button>()->onClick().Subscribe(use, [this] { ++clicks; });
    // Runs on the scene and not through the host, so host.frames is still 0 when a test body
    // starts.
    scene.Frame();
  }

  // A pointer command that succeeds gives no answer, so an empty result means every line was
  // accepted.
  std::vector<json> Run(std::initializer_list<const char*> lines) { return app_testing::RunLines(driver, out, lines); }

  // Dereferenced without a check, so the lookup has to find the button even while it is inactive:
  // the case after "hidden" reaches it through here to switch it back on.
  Object& Use() { return *scene.engine.Find("UI/ButtonUse"); }

  // The order of these members matters: host keeps a reference to scene, and driver is built from
  // registry and out, so each stands after what it needs.
  testing::PointerScene scene;
  Log::Capture log;
  FramesHost host{scene};
  ScriptRegistry registry;
  std::ostringstream out;
  ScriptDriver driver{registry, out};
  int clicks = 0;
};

TEST_F(InputScriptHooksTest, ClickTapsALiveButtonAtOnce) {
  // The bare name and the full path reach the same button, hence two clicks.
  EXPECT_TRUE(Run({"click ButtonUse", "click UI/ButtonUse"}).empty());
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(host.frames, 0);
}

TEST_F(InputScriptHooksTest, ClickOnAButtonThatCannotBeTappedIsAnErrorAndChangesNothing) {
  struct Case {
    const char* name;
    std::function<void(Object&)> setUp;
    const char* line;
    // Compared as a whole. Once the button is found, the message gives its full path even if the
    // line used the bare name.
    std::string error;
  };
  const Case cases[] = {
      {"absent", [](Object&) {}, "click ButtonGone", "no object at \"ButtonGone\""},
      {"hidden", [](Object& o) { o.SetActive(false); }, "click UI/ButtonUse",
       "the button \"UI/ButtonUse\" is hidden (its object is inactive)"},
      {"transparent", [](Object& o) { o.GetComponent<Sprite>()->SetAlpha(0); }, "click ButtonUse",
       "the button \"UI/ButtonUse\" is hidden (its widget is transparent or disabled)"},
      {"disabled", [](Object& o) { o.GetComponent<Button>()->isEnabled = false; }, "click ButtonUse",
       "the button \"UI/ButtonUse\" is disabled"},
      {"no button", [](Object&) {}, "click UI", "\"UI\" has no button"},
      {"touch area off", [](Object& o) { o.GetComponent<TouchArea>()->SetEnabled(false); }, "click ButtonUse",
       "the button \"UI/ButtonUse\" has its touch area switched off"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Undoes what the case before did, so that each case has a single reason to be refused. The
    // reset comes before setUp and not after the checks, so the last case's switched-off touch
    // area is still there for the describer checks below the loop.
    Use().SetActive(true);
    Use().GetComponent<Sprite>()->SetAlpha(1);
    Use().GetComponent<Button>()->isEnabled = true;
    Use().GetComponent<TouchArea>()->SetEnabled(true);
    c.setUp(Use());
    const std::vector<json> answers = Run({c.line});
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0]["error"], c.error);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(host.frames, 0);
  }
  EXPECT_TRUE(driver.Failed());

  // `find` shows why: the button of the last case is live, its touch area is off.
  const json described = registry.Describers().Describe(*Use().GetComponent<Button>());
  EXPECT_EQ(described, (json{{"isEnabled", true}, {"state", "Normal"}, {"tappable", false}}));
  EXPECT_EQ(registry.Describers().Describe(*Use().GetComponent<TouchArea>()), (json{{"enabled", false}}));
}

TEST_F(InputScriptHooksTest, TapPressesNextFrameAndReleasesTheOneAfter) {
  // The button sits at the middle of the screen.
  EXPECT_TRUE(Run({"tap 0.5 0.5"}).empty());
  EXPECT_FALSE(scene.input.PointerHeld());
  host.RunFrame();
  EXPECT_TRUE(scene.input.PointerDown());
  // The press alone does not click; the count rises in the frame that releases.
  EXPECT_EQ(clicks, 0);
  host.RunFrame();
  EXPECT_TRUE(scene.input.PointerUp());
  EXPECT_EQ(clicks, 1);

  // Off the button, nothing; out of the screen, a usage error.
  Run({"tap 0.1 0.9"});
  host.RunFrame();
  host.RunFrame();
  EXPECT_EQ(clicks, 1);
  // In turn: X beyond the screen, Y left out, a negative time, a time that is too long, and a time
  // that is no number.
  const std::vector<json> answers =
      Run({"tap 1.5 0.5", "tap 0.5", "tap 0.5 0.5 -0.001", "tap 0.5 0.5 2", "tap 0.5 0.5 x"});
  ASSERT_EQ(answers.size(), 5u);
  for (const json& answer : answers) EXPECT_TRUE(answer["error"].get<std::string>().starts_with("usage: tap X Y"));
}

// A tap's own time lands that far into the next frame's span of game time, and no further than its end.
TEST_F(InputScriptHooksTest, TapAtSecondsPressesThatFarIntoTheNextFramesSpan) {
  // A frame spans 1/60 s, about 0.0167 s. So 0.004 lands inside the span, 0 at its start, and 0.9
  // is cut to its end, which is also where a tap without a time lands.
  for (const auto& [line, intoSpan] :
       {std::pair{"tap 0.1 0.9 0.004", FrameClock::ToTicks(0.004)}, std::pair{"tap 0.1 0.9 0", int64_t{0}},
        std::pair{"tap 0.1 0.9 0.9", FrameClock::ToTicks(1.0 / 60.0)},
        std::pair{"tap 0.1 0.9", FrameClock::ToTicks(1.0 / 60.0)}}) {
    SCOPED_TRACE(line);
    // Read before the frame runs, because the frame moves the clock on and the press is measured
    // from the start of its span.
    const int64_t spanStart = scene.engine.Clock().GameTicks();
    EXPECT_TRUE(Run({line}).empty());
    host.RunFrame();
    ASSERT_TRUE(scene.input.PointerDown());
    EXPECT_EQ(scene.input.PointerDownTicks(), spanStart + intoSpan);
    // Releases the pointer, so the next case begins with a new press.
    host.RunFrame();
  }
}

TEST_F(InputScriptHooksTest, DragPressesMovesAndReleasesOverItsTime) {
  Object& pager = scene.engine.CreateObject("Pages", &scene.ui);
  pager.AddComponent<Widget>().size = {640, 400};
  pager.GetTransform().SetLocalPosition({0, 300, 0});
  pager.AddComponent<TouchArea>();
  ScrollView& scroll = pager.AddComponent<ScrollView>();
  CenterOnChild& centring = pager.AddComponent<CenterOnChild>();
  Object& content = scene.engine.CreateObject("Content", &pager);
  // The pages stand at 0, 750 and 1500, so the halfway mark between Page0 and Page1 is 375 units.
  for (int i = 0; i < 3; ++i) {
    scene.engine.CreateObject("Page" + std::to_string(i), &content)
        .GetTransform()
        .SetLocalPosition({750.0f * static_cast<float>(i), 0, 0});
  }
  // Pixels: the pager's middle is 300 units above the screen's centre, 1136 units high.
  const std::string y = std::to_string((568.0 + 300.0) / 1136.0);
  // The pointer stays at one height, about 0.764 of the screen, and goes left across 0.8 of its
  // width. At 60 frames a second, 0.5 s makes 30 frames of movement.
  const std::string line = "drag 0.9 " + y + " 0.1 " + y + " 0.5";
  EXPECT_TRUE(Run({line.c_str()}).empty());
  // The press frame, then 30 frames of movement, the last one lifting.
  EXPECT_EQ(host.frames, 31);
  EXPECT_FALSE(scene.input.PointerHeld());
  ASSERT_NE(centring.CenteredObject(), nullptr);
  EXPECT_EQ(centring.CenteredObject()->Name(), "Page1");
  EXPECT_EQ(registry.Describers().Describe(centring), (json{{"centeredObject", "UI/Pages/Content/Page1"}}));
  // Below -500 the content is well past the 375 units where Page1 becomes the nearer page.
  EXPECT_LT(scroll.Offset(), -500.0f);
}

}  // namespace
}  // namespace slugger
