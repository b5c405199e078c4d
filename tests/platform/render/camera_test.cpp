// The camera's state as content sets it, and which layers its mask lets it see.
#include "platform/render/camera.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/layer_mask_no.h"
#include "core/layer_no.h"
#include "platform/scene/binder.h"

namespace slugger {
namespace {

TEST(CameraTest, ContentSetsItsStateAndTheMaskDecidesWhichLayersItSees) {
  Camera camera;
  BindContext context("Camera.json");
  const auto fields = nlohmann::json::parse(R"({"orthographic": true, "orthographicSize": 6.65, "fieldOfView": 40,
      "nearClipPlane": 0.1, "farClipPlane": 300, "cullingMask": 32, "depth": 2, "clearColor": "#102030"})");
  ASSERT_TRUE(ReadFields(&camera, FieldsOf<Camera>(), fields, context));
  EXPECT_TRUE(camera.orthographic);
  EXPECT_FLOAT_EQ(camera.orthographicSize, 6.65f);
  EXPECT_FLOAT_EQ(camera.fieldOfView, 40.0f);
  EXPECT_FLOAT_EQ(camera.nearClipPlane, 0.1f);
  EXPECT_FLOAT_EQ(camera.farClipPlane, 300.0f);
  EXPECT_FLOAT_EQ(camera.depth, 2.0f);
  // Only green is checked: the middle byte of #102030 is 0x20, which is 32 of 255 or about 0.125.
  EXPECT_NEAR(camera.clearColor.g, 0x20 / 255.0f, 1e-6f);
  // The two checks below mean something only if the mask is exactly this one bit (32 is 1 << 5),
  // so a mismatch ends the test here.
  ASSERT_EQ(camera.cullingMask, LayerMaskNo::UI);
  EXPECT_TRUE(camera.SeesLayer(LayerNo::UI));
  EXPECT_FALSE(camera.SeesLayer(LayerNo::DEFAULT));

  camera.cullingMask = Camera::EVERYTHING;
  EXPECT_TRUE(camera.SeesLayer(0));
  EXPECT_TRUE(camera.SeesLayer(31));
  // Layers run from 0 to 31. Even a mask with every bit set must refuse 32 and -1, and shifting a
  // 32-bit value by such counts is undefined in C++.
  EXPECT_FALSE(camera.SeesLayer(32));
  EXPECT_FALSE(camera.SeesLayer(-1));
}

}  // namespace
}  // namespace slugger
