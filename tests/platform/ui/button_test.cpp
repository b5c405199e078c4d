// Taps on buttons through the frame's input step: which taps a button accepts, how its look follows the
// pointer and its enabled flag, which of two overlapping areas gets the tap, and clicks wired by content
// to methods of other components.
#include "platform/ui/button.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "platform/assets/resources.h"
#include "platform/log/log.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/scene_loader.h"
#include "platform/ui/ui_components.h"
#include "support/pointer_scene.h"
#include "support/scratch_dir.h"

namespace slugger {
namespace {

using testing::PointerScene;

constexpr glm::vec2 CENTRE{0.0f, 0.0f};
constexpr glm::vec2 SIZE{200.0f, 80.0f};
constexpr glm::vec2 OUTSIDE{0.0f, 300.0f};

struct Clicks {
  int count = 0;
  void Attach(Button& button) {
    button.onClick().Subscribe(button, [this] { ++count; });
  }
};

TEST(Button, AcceptsOnlyTapsThatPressAndReleaseOverItWhileLive) {
  struct Case {
    const char* name;
    std::function<void(Object&)> setUp;
    // Where the pointer is let go; the press is at CENTRE in each case. The edge case uses SIZE *
    // 0.5f, the corner at (100, 40), so the bounds themselves count as inside.
    glm::vec2 releaseAt;
    int clicks;
    // Only isEnabled = false leads to the Disabled state. A switched-off touch area, a transparent
    // sprite or an inactive object refuses the tap while the button still reports Normal.
    Button::State stateAfter;
  };
  const Case cases[] = {
      {"a live button", [](Object&) {}, CENTRE, 1, Button::State::Normal},
      {"released on its edge", [](Object&) {}, SIZE * 0.5f, 1, Button::State::Normal},
      {"released elsewhere", [](Object&) {}, OUTSIDE, 0, Button::State::Normal},
      {"touch area off", [](Object& o) { o.GetComponent<TouchArea>()->SetEnabled(false); }, CENTRE, 0,
       Button::State::Normal},
      {"disabled", [](Object& o) { o.GetComponent<Button>()->isEnabled = false; }, CENTRE, 0, Button::State::Disabled},
      {"transparent", [](Object& o) { o.GetComponent<Sprite>()->SetAlpha(0.0f); }, CENTRE, 0, Button::State::Normal},
      {"inactive", [](Object& o) { o.SetActive(false); }, CENTRE, 0, Button::State::Normal},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PointerScene scene;
    Object& object = scene.AddTouchable("Use", CENTRE, SIZE);
    Button& button = *object.GetComponent<Button>();
    button.disabledColor = {0.25f, 0.25f, 0.25f, 1.0f};
    Clicks clicks;
    clicks.Attach(button);
    // The change is made after subscribing and just before the press, so the press itself has to
    // respect it without a frame in between to settle.
    c.setUp(object);

    scene.Press(CENTRE);
    scene.Release(c.releaseAt);
    scene.Frame();
    EXPECT_EQ(clicks.count, c.clicks);
    EXPECT_EQ(button.CurrentState(), c.stateAfter);
    if (c.stateAfter == Button::State::Disabled) {
      EXPECT_EQ(object.GetComponent<Sprite>()->color, button.disabledColor);
      EXPECT_EQ(button.UntappableReason(), "is disabled");
    }
  }
}

TEST(Button, LookFollowsThePointerAndTheEnabledFlag) {
  PointerScene scene;
  Object& object = scene.AddTouchable("Use", CENTRE, SIZE);
  Button& button = *object.GetComponent<Button>();
  button.pressedSprite = "btn_pressed";
  button.disabledSprite = "btn_grey";
  Sprite& sprite = *object.GetComponent<Sprite>();
  Clicks clicks;
  clicks.Attach(button);

  scene.Press(CENTRE);
  EXPECT_EQ(sprite.color, button.pressedColor);
  EXPECT_EQ(sprite.spriteName, "btn_pressed");
  // Slid off, the button looks normal again; back on, pressed, and the release there clicks.
  scene.MoveTo(OUTSIDE);
  EXPECT_EQ(sprite.color, button.normalColor);
  // The test names no normal sprite, so the name the sprite had before the press has to come back.
  EXPECT_EQ(sprite.spriteName, "btn_Use");
  scene.MoveTo(CENTRE);
  EXPECT_EQ(sprite.color, button.pressedColor);
  scene.Release(CENTRE);
  // Sliding off and back on neither loses the click nor counts it twice.
  EXPECT_EQ(clicks.count, 1);
  EXPECT_EQ(sprite.color, button.normalColor);

  // Switched off by code, it shows so by the end of the frame; switched on, it is normal again.
  button.isEnabled = false;
  // isEnabled is a plain field, so writing it tells nobody; the look catches up only when a frame
  // runs.
  scene.Frame();
  EXPECT_EQ(sprite.color, button.disabledColor);
  EXPECT_EQ(sprite.spriteName, "btn_grey");
  button.isEnabled = true;
  scene.Frame();
  EXPECT_EQ(sprite.color, button.normalColor);
  EXPECT_EQ(sprite.spriteName, "btn_Use");

  // A hovering mouse gives the hover look, and taking it away the normal one.
  scene.input.QueueMove(Input::Source::Mouse, 0, scene.Pixels(CENTRE));
  scene.Frame();
  EXPECT_EQ(button.CurrentState(), Button::State::Hover);
  EXPECT_EQ(sprite.color, button.hoverColor);
  scene.input.QueueMouseLeave();
  scene.Frame();
  EXPECT_EQ(sprite.color, button.normalColor);
}

TEST(Button, TheTopmostOfOverlappingAreasGetsTheTap) {
  struct Case {
    const char* name;
    int depthFirst;
    int depthSecond;
    bool secondOff;
    bool blockerOnTop;
    int expectFirst;
    int expectSecond;
  };
  const Case cases[] = {
      {"equal depth: the later in scene order", 0, 0, false, false, 0, 1},
      {"the higher depth, first", 2, 1, false, false, 1, 0},
      {"the higher depth, second", 1, 2, false, false, 0, 1},
      {"a switched-off area lets the tap through", 1, 2, true, false, 1, 0},
      {"an area without a button swallows it", 1, 2, false, true, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PointerScene scene;
    Object& first = scene.AddTouchable("First", CENTRE, SIZE, c.depthFirst);
    // The second area is shifted 50 to the right and spans x from -50 to 150, the first from -100
    // to 100. The tap at x = 20 lies in both, so only depth and order decide.
    Object& second = scene.AddTouchable("Second", CENTRE + glm::vec2(50, 0), SIZE, c.depthSecond);
    if (c.secondOff) second.GetComponent<TouchArea>()->SetEnabled(false);
    // Depth 10 puts the blocker above both buttons, and its size covers the tap. Having no button,
    // it takes the tap and neither counter moves.
    if (c.blockerOnTop) scene.AddTouchable("Blocker", CENTRE, {640, 1136}, 10, /*withButton=*/false);
    Clicks firstClicks;
    Clicks secondClicks;
    firstClicks.Attach(*first.GetComponent<Button>());
    secondClicks.Attach(*second.GetComponent<Button>());

    scene.Tap(CENTRE + glm::vec2(20, 0));
    EXPECT_EQ(firstClicks.count, c.expectFirst);
    EXPECT_EQ(secondClicks.count, c.expectSecond);
  }
}

// A landscape window shows the portrait screen in its middle: a button low on the screen (where a pop-up
// puts its answers) lies inside the window, and a press where it is drawn, mapped from the window's
// pixels, clicks it.
TEST(Button, InAWideWindowAPressWhereTheButtonIsDrawnClicksIt) {
  PointerScene scene;
  scene.device.SetWindowSize(1280, 720);
  const glm::vec2 at{140.0f, -250.0f};
  Object& object = scene.AddTouchable("Later", at, {250.0f, 88.0f});
  Clicks clicks;
  clicks.Attach(*object.GetComponent<Button>());
  const glm::vec2 window = scene.Pixels(at) + glm::vec2(scene.device.ScreenOffset());
  EXPECT_GT(window.x, 0.0f);
  EXPECT_LT(window.x, 1280.0f);
  EXPECT_GT(window.y, 0.0f);
  EXPECT_LT(window.y, 720.0f);
  const glm::vec2 pixels = scene.device.WindowToScreen(window);
  scene.input.QueueDown(Input::Source::Script, 0, pixels);
  scene.Frame();
  scene.input.QueueUp(Input::Source::Script, 0, pixels);
  scene.Frame();
  EXPECT_EQ(clicks.count, 1);
}

TEST(Button, TouchAreaBoxFollowsTheWidgetUnlessGivenItsOwn) {
  PointerScene scene;
  Object& object = scene.AddTouchable("Use", {100, 50}, SIZE);
  object.GetTransform().SetLocalScale({2, 2, 1});
  Sprite& sprite = *object.GetComponent<Sprite>();
  // With the pivot at (0, 0) the sprite extends from the object's position, covering 0 to 200 by 0
  // to 80 before scaling, so its middle is at (100, 40).
  sprite.pivot = {0, 0};
  TouchArea& area = *object.GetComponent<TouchArea>();
  const Widget::Rect widget = sprite.RootRect();
  const Widget::Rect box = area.RootRect();
  EXPECT_EQ(box.min, widget.min);
  EXPECT_EQ(box.max, widget.max);

  // A box of its own: centred 10 units right of the widget's middle, 20 x 20, scaled with the object.
  area.center = {10, 0};
  area.size = {20, 20};
  // Worked through, the box runs from (300, 110) to (340, 150): the offset from the pivot is
  // doubled by the scale and then added to the position (100, 50).
  EXPECT_EQ(area.RootRect().min, glm::vec2(100 + 2 * (100 + 10 - 10), 50 + 2 * (40 - 10)));
  EXPECT_EQ(area.RootRect().max, glm::vec2(100 + 2 * (100 + 10 + 10), 50 + 2 * (40 + 10)));
}

// A panel whose method content wires to a button, and that notes the order of what happened.
class UsePanel : public Component {
 public:
  // Null until a test sets it, because the loader creates the panel and cannot pass a list in.
  // Until then the method does nothing.
  std::vector<std::string>* journal = nullptr;
  // Content refers to the method by this string, so renaming it here breaks the scene files that
  // name it.
  static void Bind(Binder<UsePanel>& b) { b.Method("OnButtonUseClicked", &UsePanel::OnButtonUseClicked); }
  void OnButtonUseClicked() {
    if (journal) journal->push_back("OnButtonUseClicked");
  }
};

class WiredButtonTest : public ::testing::Test {
 protected:
  // The classes have to be registered before Load, since the scene file names them as strings. The
  // registry is shared by the whole process, so each test of the fixture registers them again.
  WiredButtonTest() {
    RegisterUiComponents(ComponentRegistry::Instance());
    ComponentRegistry::Instance().Register<UsePanel>("UsePanel");
  }

  // Writes the scene file and loads it into the fixture's engine.
  bool Load(const std::string& buttonFields) {
    std::filesystem::create_directories(dir / "Scenes");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the loader reads it. buttonFields goes in as raw JSON and must be a complete object.
    std::ofstream(dir / "Scenes/Wired.json") << R"({"objects": [
      {"name": "Root", "components": [{"class": "UIRoot"}], "children": [
        {"name": "Panel", "components": [{"class": "UsePanel"}]},
        {"name": "ButtonUse", "components": [
          {"class": "Sprite", "fields": {"size": [200, 80]}},
          {"class": "TouchArea"},
          {"class": "Button", "fields": )" + buttonFields +
                                                    R"(}]}]}]})";
    Resources resources(dir.Path().string());
    SceneLoader loader(resources);
    return loader.LoadScene(scene.engine, "Scenes/Wired");
  }

  // Declared before the scene and therefore destroyed after it, so the directory outlasts the
  // engine that was loaded from it.
  testing_support::ScratchDir dir;
  PointerScene scene;
};

TEST_F(WiredButtonTest, ContentWiredClickCallsTheNamedMethodAfterTheEvent) {
  ASSERT_TRUE(Load(R"({"clickTargets": [{"target": "Root/Panel", "method": "OnButtonUseClicked"},
                                         {"target": "Root/Panel", "method": "OnButtonUseClicked"}]})"));
  std::vector<std::string> journal;
  scene.engine.Find("Root/Panel")->GetComponent<UsePanel>()->journal = &journal;
  Button& button = *scene.engine.Find("Root/ButtonUse")->GetComponent<Button>();
  button.onClick().Subscribe(button, [&journal] { journal.push_back("onClick"); });
  scene.ui.SetActive(false);  // the fixture's own root steps aside for the loaded one

  scene.Tap(CENTRE);
  EXPECT_EQ(journal, (std::vector<std::string>{"onClick", "OnButtonUseClicked", "OnButtonUseClicked"}));

  // A target destroyed since is logged and skipped.
  Log::Capture log;
  scene.engine.Destroy(*scene.engine.Find("Root/Panel"));
  button.Click();
  EXPECT_TRUE(log.Contains("cannot call \"OnButtonUseClicked\": its target is gone"));
}

TEST_F(WiredButtonTest, AWiredMethodNoComponentHasIsAContentError) {
  Log::Capture log;
  EXPECT_FALSE(Load(R"({"clickTargets": [{"target": "Root/Panel", "method": "OnButtonUsedClicked"}]})"));
  // The path follows the JSON by index: the first object is Root, its child 1 is ButtonUse, and
  // component 2 of that is the Button.
  EXPECT_TRUE(
      log.Contains("/objects/0/children/1/components/2/fields/clickTargets/0/target: no component on "
                   "\"Root/Panel\" has a method \"OnButtonUsedClicked\""))
      << (log.Lines().empty() ? "" : log.Lines().back().text);
  EXPECT_FALSE(Load(R"({"clickTargets": [{"target": "Root/Panel"}]})"));
  EXPECT_TRUE(log.Contains("a click target needs both \"target\" and \"method\""));
}

}  // namespace
}  // namespace slugger
