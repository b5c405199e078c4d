// Scroll views dragged through the frame's input step: a pager that centres the nearest page when a drag
// ends and reports it, its limits, drags that start on a page's button, centring from code, and a
// vertical list held within its content's bounds while it glides.
#include "platform/ui/scroll_view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/log/log.h"
#include "platform/ui/center_on_child.h"
#include "support/pointer_scene.h"

namespace slugger {
namespace {

using testing::PointerScene;

constexpr float PAGE_SPACING = 750.0f;
constexpr int PAGES = 4;

// Four pages side by side on a 640 x 400 viewport, a button in the middle of the first.
class PagerTest : public ::testing::Test {
 protected:
  PagerTest() {
    Widget& view = pager.AddComponent<Widget>();
    view.size = {640, 400};
    pager.AddComponent<TouchArea>();
    scroll = &pager.AddComponent<ScrollView>();
    centring = &pager.AddComponent<CenterOnChild>();
    centring->onCenter().Subscribe(*centring, [this](Object* page) { reports.push_back(page->Name()); });
    Object& content = scene.engine.CreateObject("Content", &pager);
    for (int i = 0; i < PAGES; ++i) {
      Object& page = scene.engine.CreateObject("Page" + std::to_string(i), &content);
      page.GetTransform().SetLocalPosition({PAGE_SPACING * static_cast<float>(i), 0, 0});
      page.AddComponent<Sprite>().size = {600, 400};
    }
    Object& chara = scene.AddTouchable("ButtonChara", {0, 0}, {200, 200}, 1, true, content.Children()[0].get());
    chara.GetComponent<Button>()->onClick().Subscribe(*chara.GetComponent<Button>(), [this] { ++clicks; });
    scene.Frame();
  }

  // Presses at `from`, moves to `to` over `frames` frames, rests there for `rest` frames, and lifts.
  void DragAndLift(glm::vec2 from, glm::vec2 to, int frames, int rest) {
    scene.Press(from);
    for (int i = 1; i <= frames; ++i) scene.MoveTo(from + (to - from) * (static_cast<float>(i) / frames));
    scene.Frames(rest);
    scene.Release(to);
  }

  PointerScene scene;
  Object& pager = scene.engine.CreateObject("Pages", &scene.ui);
  ScrollView* scroll = nullptr;
  CenterOnChild* centring = nullptr;
  std::vector<std::string> reports;
  int clicks = 0;
};

TEST_F(PagerTest, ADragEndsCentredOnTheNearestPageWhichIsReported) {
  struct Case {
    const char* name;
    float distance;  // leftwards, root units
    int frames;
    int rest;  // frames held still before lifting
    int page;
  };
  const Case cases[] = {
      {"held still short of half a page", 300, 20, 20, 0},
      {"held still past half a page", 450, 20, 20, 1},
      {"flicked: the glide carries it on", 150, 3, 0, 2},
      {"held against the far limit", 5000, 20, 20, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    centring->CenterOn(*scroll->Content()->Children()[0]);
    scene.Frames(120);
    reports.clear();

    DragAndLift({200, 0}, {200 - c.distance, 0}, c.frames, c.rest);
    const std::string expected = "Page" + std::to_string(c.page);
    ASSERT_EQ(reports, std::vector<std::string>{expected});
    EXPECT_EQ(centring->CenteredObject()->Name(), expected);
    scene.Frames(120);
    EXPECT_FALSE(centring->IsSpringing());
    EXPECT_FLOAT_EQ(scroll->Offset(), -PAGE_SPACING * static_cast<float>(c.page));
    EXPECT_EQ(reports.size(), 1u);
  }
  EXPECT_EQ(clicks, 0);
}

TEST_F(PagerTest, TheContentStaysBetweenTheFirstAndLastPage) {
  scene.Press({0, 150});
  scene.MoveTo({100, 150});
  scene.MoveTo({300, 150});
  EXPECT_TRUE(scroll->IsDragging());
  EXPECT_FLOAT_EQ(scroll->Offset(), 0.0f);
  scene.Release({300, 150});
  EXPECT_EQ(reports, std::vector<std::string>{"Page0"});

  scroll->SetOffset(-10000);
  EXPECT_FLOAT_EQ(scroll->Offset(), -PAGE_SPACING * (PAGES - 1));
}

TEST_F(PagerTest, ADragFromAPagesButtonClicksNothingWhileATapClicksIt) {
  scene.Tap({0, 0});
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(reports.empty());

  DragAndLift({0, 0}, {-400, 0}, 10, 0);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(reports.size(), 1u);
  // The button was released when the drag began, so it does not stay pressed.
  EXPECT_EQ(scene.engine.Find("UI/Pages/Content/Page0/ButtonChara")->GetComponent<Button>()->CurrentState(),
            Button::State::Normal);

  // A pager that is switched off cannot be dragged, and its pages' buttons still take taps.
  scene.Frames(120);
  scroll->SetEnabled(false);
  reports.clear();
  const float before = scroll->Offset();
  DragAndLift({100, 0}, {-300, 0}, 10, 0);
  EXPECT_FLOAT_EQ(scroll->Offset(), before);
  EXPECT_TRUE(reports.empty());
}

TEST_F(PagerTest, CentresOnAChildFromCode) {
  Object& last = *scroll->Content()->Children()[3];
  ASSERT_TRUE(centring->CenterOn(last));
  EXPECT_EQ(reports, std::vector<std::string>{"Page3"});
  EXPECT_EQ(centring->CenteredObject(), &last);
  scene.Frames(120);
  EXPECT_FLOAT_EQ(scroll->Offset(), -3 * PAGE_SPACING);

  Log::Capture log;
  EXPECT_FALSE(centring->CenterOn(*scene.engine.Find("UI/Pages/Content/Page0/ButtonChara")));
  EXPECT_TRUE(log.Contains("it is not a shown child of the scroll view's content"));
  EXPECT_EQ(reports.size(), 1u);
  EXPECT_EQ(centring->CenteredObject(), &last);
}

TEST(ScrollView, AListGlidesWithinTheBoundsOfItsRows) {
  PointerScene scene;
  Object& list = scene.engine.CreateObject("List", &scene.ui);
  list.AddComponent<Widget>().size = {400, 300};
  list.AddComponent<TouchArea>();
  ScrollView& scroll = list.AddComponent<ScrollView>();
  scroll.movement = ScrollView::Movement::Vertical;
  Object& rows = scene.engine.CreateObject("Rows", &list);
  // Five rows of 100 from y = 150 down: 200 units more than the viewport shows.
  for (int i = 0; i < 5; ++i) {
    Object& row = scene.engine.CreateObject("Row" + std::to_string(i), &rows);
    row.GetTransform().SetLocalPosition({0, 100 - 100 * static_cast<float>(i), 0});
    row.AddComponent<Sprite>().size = {400, 100};
  }
  float low = 0;
  float high = 0;
  scroll.Limits(low, high);
  EXPECT_FLOAT_EQ(low, 0);
  EXPECT_FLOAT_EQ(high, 200);

  // Dragged up and lifted while moving, the list glides on, slows and stops at its end.
  scene.Drag({0, -100}, {0, -40}, 6);
  EXPECT_GT(scroll.Velocity(), 0);
  float previous = scroll.Offset();
  EXPECT_GE(previous, 60.0f);
  for (int i = 0; i < 300 && scroll.Velocity() != 0; ++i) {
    scene.Frame();
    EXPECT_GE(scroll.Offset(), previous);
    EXPECT_LE(scroll.Offset(), high);
    previous = scroll.Offset();
  }
  EXPECT_EQ(scroll.Velocity(), 0);
  EXPECT_GT(scroll.Offset(), 60.0f);

  // Pulled down past its start, it stops at the start.
  scene.Drag({0, 100}, {0, -500}, 10);
  scene.Frames(200);
  EXPECT_FLOAT_EQ(scroll.Offset(), 0);
}

}  // namespace
}  // namespace slugger
