// Sliders moved through the frame's input: taps and drags put the value under the pointer, held to the
// track's ends, follow a scaled parent, and leave alone presses that begin elsewhere or on something on
// top; values shown from code raise nothing.
#include "platform/ui/slider.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/ui/sprite.h"
#include "support/pointer_scene.h"

namespace slugger {
namespace {

using testing::PointerScene;

// A 400-unit track centred at (0, 100) under a panel, with a touch area taller and wider than the track.
class SliderTest : public ::testing::Test {
 protected:
  SliderTest() {
    panel.GetTransform().SetLocalPosition({0, 100, 0});
    track.AddComponent<Sprite>().size = {400, 20};
    track.AddComponent<TouchArea>().size = {440, 80};
    fillSprite = &scene.engine.CreateObject("Fill", &track).AddComponent<Sprite>();
    fillSprite->type = Sprite::Type::Filled;
    slider = &track.AddComponent<Slider>();
    slider->thumb = Ref<Object>(&thumb);
    slider->fill = Ref<Sprite>(fillSprite);
    slider->OnChange().Subscribe(*slider, [this](float value) { changes.push_back(value); });
    scene.Frame();
  }

  PointerScene scene;
  Object& panel = scene.engine.CreateObject("Panel", &scene.ui);
  Object& track = scene.engine.CreateObject("Track", &panel);
  Object& thumb = scene.engine.CreateObject("Thumb", &track);
  Sprite* fillSprite = nullptr;
  Slider* slider = nullptr;
  std::vector<float> changes;
};

TEST_F(SliderTest, ATapPutsTheValueUnderThePointerAndShowsIt) {
  scene.Tap({100, 120});
  EXPECT_FLOAT_EQ(slider->Value(), 0.75f);
  EXPECT_FLOAT_EQ(fillSprite->FillAmount(), 0.75f);
  EXPECT_FLOAT_EQ(thumb.GetTransform().LocalPosition().x, 100.0f);
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_FLOAT_EQ(changes[0], 0.75f);
  EXPECT_FALSE(slider->IsDragging());
  // The same place again changes nothing and says nothing.
  scene.Tap({100, 80});
  EXPECT_EQ(changes.size(), 1u);
}

TEST_F(SliderTest, ADragFollowsThePointerBeyondTheEndsAndOffTheTrackUntilItLifts) {
  scene.Press({-100, 100});
  EXPECT_TRUE(slider->IsDragging());
  EXPECT_FLOAT_EQ(slider->Value(), 0.25f);
  // Far past the right end and well above the track: held at 1.
  scene.MoveTo({600, 400});
  EXPECT_FLOAT_EQ(slider->Value(), 1.0f);
  EXPECT_FLOAT_EQ(thumb.GetTransform().LocalPosition().x, 200.0f);
  // The last move arrives with the release.
  scene.Drag({600, 400}, {-300, 100}, 1);
  EXPECT_FLOAT_EQ(slider->Value(), 0.0f);
  EXPECT_FALSE(slider->IsDragging());
  scene.MoveTo({0, 100});
  EXPECT_FLOAT_EQ(slider->Value(), 0.0f);
  EXPECT_EQ(changes, (std::vector<float>{0.25f, 1.0f, 0.0f}));
}

TEST_F(SliderTest, PressesThatBeginElsewhereOrOnSomethingOnTopLeaveItAlone) {
  // Beside the touch area, then dragged across the track.
  scene.Drag({0, 300}, {100, 100}, 4);
  // A button over the track's left half.
  scene.AddTouchable("Cover", {-100, 100}, {200, 100}, 5);
  scene.Tap({-100, 100});
  EXPECT_TRUE(changes.empty());
  EXPECT_FLOAT_EQ(slider->Value(), 0.0f);
  // Hidden, it catches nothing.
  panel.SetActive(false);
  scene.Tap({100, 100});
  EXPECT_TRUE(changes.empty());
}

TEST_F(SliderTest, AScaledParentIsFollowedAndCodeShowsValuesClampedWithoutRaising) {
  panel.GetTransform().SetLocalScale({0.5f, 0.5f, 1.0f});
  scene.Tap({50, 100});  // the track now spans -100..100
  EXPECT_FLOAT_EQ(slider->Value(), 0.75f);
  // Shrunk to nothing, as a panel is on the first frame it pops open: no place along it to take.
  panel.GetTransform().SetLocalScale({0.0f, 0.0f, 1.0f});
  EXPECT_FLOAT_EQ(slider->ValueAt({0, 100}), 0.75f);
  panel.GetTransform().SetLocalScale({0.5f, 0.5f, 1.0f});

  struct Case {
    float value;
    float shown;
  };
  for (const Case c : {Case{0.4f, 0.4f}, Case{-2.0f, 0.0f}, Case{7.0f, 1.0f}, Case{std::nanf(""), 0.0f}}) {
    slider->SetValue(c.value);
    EXPECT_FLOAT_EQ(slider->Value(), c.shown) << c.value;
    EXPECT_FLOAT_EQ(fillSprite->FillAmount(), c.shown) << c.value;
  }
  EXPECT_EQ(changes.size(), 1u);
}

}  // namespace
}  // namespace slugger
