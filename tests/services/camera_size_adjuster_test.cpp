// The orthographic camera's size for the screen: set at creation from the design's width, then corrected
// once when first active for 2:3 screens, wider ones and iPads.
#include "services/camera_size_adjuster.h"

#include <gtest/gtest.h>

#include "platform/log/log.h"
#include "platform/render/camera.h"
#include "services/screen_fitting_fixture.h"

namespace slugger {
namespace {

using testing::ScreenFitting;

constexpr double FRAME = 1.0 / 60.0;

float SizeOf(const ScreenFitting& fitting, const char* name) {
  return fitting.At(name).GetComponent<Camera>()->orthographicSize;
}

TEST(CameraSizeAdjusterTest, SizeAtCreationAndItsOneCorrectionWhenFirstActive) {
  struct Case {
    int width, height;
    const char* model;
    float created5, correction;  // default camera (6.65 for 640 x 1136); correction when first active
  };
  const float tall = 640.0f / 1136.0f * 6.65f;
  for (const Case& c : {Case{640, 1136, "Desktop", 6.65f, 1.0f},                      // taller than 2:3: kept
                        Case{1080, 2161, "Desktop", tall * 2161.0f / 1080.0f, 1.0f},  //
                        Case{640, 960, "Desktop", tall * 1.5f, 1.15f},                // exactly 2:3
                        Case{720, 1080, "Desktop", tall * 1.5f, 1.15f},               //
                        Case{768, 1024, "Desktop", tall * 4.0f / 3.0f, 1.3f},         // wider than 2:3
                        Case{640, 1136, "iPad8,1", 6.65f, 1.3f}}) {                   // any iPad
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " " + c.model);
    ScreenFitting fitting(c.width, c.height, c.model);
    ASSERT_TRUE(fitting.Loaded());
    EXPECT_NEAR(SizeOf(fitting, "Camera5"), c.created5, 1e-4f);
    fitting.GetEngine().Frame(FRAME);
    EXPECT_NEAR(SizeOf(fitting, "Camera5"), c.created5 * c.correction, 1e-4f);
    fitting.GetEngine().Frame(FRAME);
    EXPECT_NEAR(SizeOf(fitting, "Camera5"), c.created5 * c.correction, 1e-4f);  // once only
  }
}

TEST(CameraSizeAdjusterTest, TheBasisSizeAndDesignComeFromTheScene) {
  ScreenFitting fitting(640, 960);
  ASSERT_TRUE(fitting.Loaded());
  EXPECT_NEAR(SizeOf(fitting, "Camera4"), 5.0f, 1e-5f);  // the 640 x 960 design on its own screen
  fitting.GetEngine().Frame(FRAME);
  EXPECT_NEAR(SizeOf(fitting, "Camera4"), 5.0f * 1.15f, 1e-5f);
}

TEST(CameraSizeAdjusterTest, WithoutACameraItSaysSoAndCarriesOn) {
  Device device{{}, "en"};
  Device::Use use(device);
  Engine engine;
  Log::Capture log;
  Object& object = engine.CreateObject("Lens");
  object.AddComponent<CameraSizeAdjuster>();
  engine.Frame(FRAME);
  EXPECT_TRUE(log.ContainsExactly("CameraSizeAdjuster on \"Lens\" finds no Camera to size"));
}

}  // namespace
}  // namespace slugger
