// Elements moved clear of the notch on screens taller than twice their width, and left alone otherwise.
#include "services/top_bar_iphone_x.h"

#include <gtest/gtest.h>

#include "core/define.h"
#include "services/screen_fitting_fixture.h"

namespace slugger {
namespace {

using testing::ScreenFitting;

TEST(TopBarIphoneXTest, OnlyScreensTallerThanTwiceTheirWidthMoveTheLists) {
  struct Case {
    int width, height;
    bool notched;
  };
  for (const Case& c :
       {Case{1080, 2160, false}, Case{1080, 2161, true}, Case{1125, 2436, true}, Case{640, 1136, false}}) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    ScreenFitting fitting(c.width, c.height);
    ASSERT_TRUE(fitting.Loaded());  // empty entries in the lists are skipped
    const float y = c.notched ? Define::IPHONE_X_TOP_Y : 0.0f;
    EXPECT_EQ(fitting.Position("Down"), glm::vec3(5.0f, 100.0f - y, 1.0f));
    EXPECT_EQ(fitting.Position("Up"), glm::vec3(5.0f, 100.0f + y, 1.0f));
    EXPECT_EQ(fitting.Position("UpHalf"), glm::vec3(5.0f, 100.0f + y / 2, 1.0f));
    EXPECT_EQ(fitting.Position("DownHalf"), glm::vec3(5.0f, 100.0f - y / 2, 1.0f));
  }
}

// An element both placed for the screen and shifted for the notch ends at the placement plus the shift,
// whichever of its two components comes first on it.
TEST(TopBarIphoneXTest, TheShiftAddsToTheScreenPlacementInEitherOrder) {
  for (const bool notched : {false, true}) {
    SCOPED_TRACE(notched ? "notched" : "plain");
    ScreenFitting fitting(1125, notched ? 2436 : 2000);
    ASSERT_TRUE(fitting.Loaded());
    const glm::vec3 expected(10.0f, 20.0f + (notched ? Define::IPHONE_X_TOP_Y : 0.0f), 2.0f);
    EXPECT_EQ(fitting.Position("ShiftFirst"), expected);
    EXPECT_EQ(fitting.Position("PlacedFirst"), expected);
  }
}

// An element without a placement of its own takes only the change of shift when the screen changes, so a
// move made since (an animation, another component) is kept.
TEST(TopBarIphoneXTest, AResizeChangesOnlyTheShiftOfAnElementMovedSince) {
  ScreenFitting fitting(1170, 2532);
  ASSERT_TRUE(fitting.Loaded());
  fitting.At("Up").GetTransform().SetLocalPosition({5.0f, 300.0f, 1.0f});
  fitting.Resize(657, 1170);
  EXPECT_EQ(fitting.Position("Up"), glm::vec3(5.0f, 300.0f - Define::IPHONE_X_TOP_Y, 1.0f));
  EXPECT_EQ(fitting.Position("DownHalf"), glm::vec3(5.0f, 100.0f, 1.0f));
  fitting.Resize(1125, 2436);
  fitting.Resize(1170, 2532);  // notched before and after: nothing more to move
  EXPECT_EQ(fitting.Position("Up"), glm::vec3(5.0f, 300.0f, 1.0f));
  EXPECT_EQ(fitting.Position("DownHalf"), glm::vec3(5.0f, 100.0f - Define::IPHONE_X_TOP_Y / 2, 1.0f));
}

}  // namespace
}  // namespace slugger
