// Screen fitting of interface elements: the widening factor by design and screen, positions and scales it
// gives (and the iPad values instead), and the screen-size rates of the adjusters' base.
#include "services/ui_adjuster.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/render/camera.h"
#include "services/screen_fitting_fixture.h"

namespace slugger {
namespace {

using testing::ScreenFitting;

TEST(UIAdjusterTest, ElementsMoveAndScaleByHowMuchWiderTheScreenIsThanTheirDesign) {
  struct Case {
    int width, height;
    float k4, k5;  // widening factor against 640 x 960 and against 640 x 1136
  };
  for (const Case& c :
       {Case{640, 1136, 0.0f, 0.0f},   // the tall design itself: narrower than 640 x 960
        Case{1125, 2436, 0.0f, 0.0f},  // narrower than both
        Case{1080, 2160, 0.0f, 0.0f},  //
        Case{640, 960, 0.0f, 1136.0f / 960.0f - 1.0f}, Case{768, 1024, 0.125f, 0.75f * 1136.0f / 640.0f - 1.0f}}) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    ScreenFitting fitting(c.width, c.height);
    ASSERT_TRUE(fitting.Loaded());
    EXPECT_NEAR(UIAdjuster::WideningFactor(UIAdjuster::AspectRateType::iPhone4), c.k4, 1e-5f);
    EXPECT_NEAR(UIAdjuster::WideningFactor(UIAdjuster::AspectRateType::iPhone5), c.k5, 1e-5f);

    // _baisisPos (10, 20) + k * _moveDistance (80, -40); the depth is kept.
    const glm::vec3 placed5 = fitting.Position("Placed5");
    EXPECT_NEAR(placed5.x, 10.0f + 80.0f * c.k5, 1e-4f);
    EXPECT_NEAR(placed5.y, 20.0f - 40.0f * c.k5, 1e-4f);
    EXPECT_EQ(placed5.z, 3.0f);
    const glm::vec3 placed4 = fitting.Position("Placed4");
    EXPECT_NEAR(placed4.x, 10.0f + 80.0f * c.k4, 1e-4f);
    EXPECT_NEAR(placed4.y, 20.0f - 40.0f * c.k4, 1e-4f);
    // A uniform scale of 1 + k * 0.8, whatever the scale was.
    EXPECT_NEAR(fitting.At("Scaled").GetTransform().LocalScale().x, 1.0f + 0.8f * c.k4, 1e-5f);
    EXPECT_EQ(fitting.At("Scaled").GetTransform().LocalScale(),
              glm::vec3(fitting.At("Scaled").GetTransform().LocalScale().x));

    const auto* adjuster = fitting.At("Placed4").GetComponent<UIAdjuster>();
    EXPECT_FLOAT_EQ(adjuster->CurrentAspectRate(), static_cast<float>(c.width) / static_cast<float>(c.height));
  }
}

TEST(UIAdjusterTest, ThreeToFourOnADeviceThatIsNoIpadMovesAnEighthOfTheDistance) {
  ScreenFitting fitting(768, 1024, "Desktop");
  ASSERT_TRUE(fitting.Loaded());
  EXPECT_FALSE(UIAdjuster::IsIpad());
  EXPECT_NEAR(fitting.Position("Placed4").x, 20.0f, 1e-4f);
  EXPECT_NEAR(fitting.Position("Placed4").y, 15.0f, 1e-4f);
}

TEST(UIAdjusterTest, AnIpadTakesTheIpadPositionAndScale) {
  ScreenFitting fitting(1536, 2048, "iPad8,1");
  ASSERT_TRUE(fitting.Loaded());
  EXPECT_TRUE(UIAdjuster::IsIpad());
  EXPECT_EQ(fitting.Position("Placed5"), glm::vec3(-5.0f, -6.0f, 3.0f));
  EXPECT_EQ(fitting.Position("Placed4"), glm::vec3(-5.0f, -6.0f, 0.0f));
  EXPECT_EQ(fitting.At("Scaled").GetTransform().LocalScale(), glm::vec3(1.25f));
}

TEST(UIAdjusterTest, ThePlacementMayBeAnotherObject) {
  ScreenFitting fitting(768, 1024);
  ASSERT_TRUE(fitting.Loaded());
  EXPECT_EQ(fitting.Position("Mover"), glm::vec3(1.0f));  // its own placement is left alone
  EXPECT_NEAR(fitting.Position("Moved").x, 31.0f, 1e-4f);
  EXPECT_EQ(fitting.Position("Moved").y, 40.0f);
  EXPECT_EQ(fitting.Position("Moved").z, 7.0f);
}

// What the adjusters decide for every element of the template: its place, its scale and, for a camera,
// its size.
struct Layout {
  std::string name;
  glm::vec3 position, scale;
  float cameraSize;
  bool operator==(const Layout&) const = default;
};

std::vector<Layout> LayoutOf(const ScreenFitting& fitting) {
  std::vector<Layout> layout;
  for (const auto& child : fitting.Root().Children()) {
    const Camera* camera = child->GetComponent<Camera>();
    layout.push_back({child->Name(), child->GetTransform().LocalPosition(), child->GetTransform().LocalScale(),
                      camera ? camera->orthographicSize : 0.0f});
  }
  return layout;
}

void PrintTo(const Layout& l, std::ostream* out) {
  *out << l.name << " at " << l.position.x << "," << l.position.y << "," << l.position.z << " scale " << l.scale.x
       << " camera " << l.cameraSize;
}

// A screen that changes size (a phone turned, a window resized) is laid out as one created at the new
// size, whether the change comes before the first frame or after it, the notch shift included.
TEST(UIAdjusterTest, AResizedScreenIsLaidOutAsOneCreatedAtItsSize) {
  struct Size {
    int width, height;
  };
  // Tall and notched, a 9:16 column, exactly 2:3, 3:4, an iPad's 1668 x 2388.
  const Size sizes[] = {{1170, 2532}, {657, 1170}, {640, 960}, {768, 1024}, {1668, 2388}};
  for (const char* model : {"Desktop", "iPad8,1"}) {
    for (const Size& from : sizes) {
      for (const Size& to : sizes) {
        if (from.width == to.width) continue;
        for (const int framesBefore : {0, 1}) {
          SCOPED_TRACE(std::string(model) + " " + std::to_string(from.width) + "x" + std::to_string(from.height) +
                       " -> " + std::to_string(to.width) + "x" + std::to_string(to.height) + " after " +
                       std::to_string(framesBefore) + " frames");
          std::vector<Layout> expected;
          {
            // One engine at a time: the fresh one goes before the resized one is made.
            ScreenFitting fresh(to.width, to.height, model);
            ASSERT_TRUE(fresh.Loaded());
            fresh.GetEngine().Frame(1.0 / 60.0);
            expected = LayoutOf(fresh);
          }

          ScreenFitting resized(from.width, from.height, model);
          ASSERT_TRUE(resized.Loaded());
          if (framesBefore > 0) resized.GetEngine().Frame(1.0 / 60.0);
          resized.Resize(to.width, to.height);
          if (framesBefore == 0) resized.GetEngine().Frame(1.0 / 60.0);
          EXPECT_EQ(LayoutOf(resized), expected);
        }
      }
    }
  }
}

TEST(UIAdjusterTest, ScreenSizeRatesCompareTheDesignWithTheScreen) {
  Device device{{}, "en"};
  Device::Use use(device);
  device.SetScreenSize(768, 1024);
  // 640 x 960 is 2:3 against 3:4.
  EXPECT_NEAR(UIAdjuster::GetScreenSizeRate(), (2.0f / 3.0f) / 0.75f, 1e-6f);
  EXPECT_NEAR(UIAdjuster::GetScreenSizeRate(UIAdjuster::SCREEN_SIZE_640_960, true), 1.5f / (4.0f / 3.0f), 1e-6f);
  EXPECT_NEAR(UIAdjuster::GetScreenSizeRate(UIAdjuster::SCREEN_SIZE_640_1136, false), (640.0f / 1136.0f) / 0.75f,
              1e-6f);
  // The larger of 2/3 - 3/4 and 3/2 - 4/3.
  EXPECT_NEAR(UIAdjuster::GetScreenSizeRateDistance(UIAdjuster::SCREEN_SIZE_DEFULT), 1.5f - 4.0f / 3.0f, 1e-6f);
  device.SetScreenSize(640, 1136);
  EXPECT_NEAR(UIAdjuster::GetScreenSizeRateDistance(UIAdjuster::SCREEN_SIZE_DEFULT), 2.0f / 3.0f - 640.0f / 1136.0f,
              1e-6f);
}

}  // namespace
}  // namespace slugger
