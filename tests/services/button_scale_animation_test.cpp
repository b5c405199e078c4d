// A breathing button: each showing starts at 0.95 of the scale the object has then and swings between
// that and 1.05 of it, 0.4 s each way, without end.
#include "services/button_scale_animation.h"

#include <gtest/gtest.h>

#include "app/engine_systems.h"
#include "platform/scene/engine.h"
#include "platform/ui/tween_scale.h"

namespace slugger {
namespace {

constexpr double FRAME = 1.0 / 60.0;
constexpr int FRAMES_PER_SWING = 24;  // 0.4 s

TEST(ButtonScaleAnimationTest, EachShowingBreathesAroundTheScaleItHadThen) {
  Engine engine;
  InstallSystems(engine);
  Object& button = engine.CreateObject("ButtonPlay");
  button.GetTransform().SetLocalScale(glm::vec3(2.0f));
  button.AddComponent<ButtonScaleAnimation>();
  auto scale = [&] { return button.GetTransform().LocalScale(); };
  auto run = [&](int frames) {
    for (int i = 0; i < frames; ++i) engine.Frame(FRAME);
  };

  EXPECT_EQ(scale(), glm::vec3(1.9f));  // at once
  run(FRAMES_PER_SWING);
  EXPECT_NEAR(scale().x, 2.1f, 1e-5f);
  run(FRAMES_PER_SWING);
  EXPECT_NEAR(scale().x, 1.9f, 1e-5f);
  run(FRAMES_PER_SWING * 4);
  EXPECT_NEAR(scale().x, 1.9f, 1e-5f);  // back and forth without end
  EXPECT_EQ(scale(), glm::vec3(scale().x));
  run(FRAMES_PER_SWING / 4);
  const float shown = scale().x;
  EXPECT_NEAR(shown, 1.95f, 1e-5f);

  button.SetActive(false);
  button.SetActive(true);
  EXPECT_NEAR(scale().x, shown * 0.95f, 1e-5f);
  run(FRAMES_PER_SWING);
  EXPECT_NEAR(scale().x, shown * 1.05f, 1e-5f);
  run(FRAMES_PER_SWING);
  EXPECT_NEAR(scale().x, shown * 0.95f, 1e-5f);
  EXPECT_EQ(button.Components().size(), 2u);  // the one tween of the object, reused
}

}  // namespace
}  // namespace slugger
