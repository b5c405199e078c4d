// Gentle pops: with reduced motion an overshooting pop eases into its size and never passes it, the option
// switched back gives the tween its own curve, a curve that stays within its ends is left as it is, and
// every overshooting tween of the game's interface carries the component.
#include "game/gentle_pop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/engine_systems.h"
#include "core/player_options.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "platform/ui/tween_alpha.h"
#include "platform/ui/tween_scale.h"
#include "support/test_services.h"

namespace slugger {
namespace {

constexpr double FRAME = 1.0 / 60.0;

class GentlePopTest : public ::testing::Test {
 protected:
  GentlePopTest() { InstallSystems(_engine); }

  // A pop from 0 to 1 that peaks at 1.1 (the interface's own curve), beside a fade with a plain curve.
  Object& MakePop() {
    Object& object = _engine.CreateObject("Pop");
    TweenScale& scale = object.AddComponent<TweenScale>();
    scale.SetEnabled(false);
    scale.from = glm::vec3(0.0f, 0.0f, 1.0f);
    scale.to = glm::vec3(1.0f);
    scale.duration = 0.3f;
    scale.curve =
        Curve({Curve::Key{0.0f, 0.0f, std::nullopt, std::nullopt}, Curve::Key{0.7f, 1.1f, std::nullopt, std::nullopt},
               Curve::Key{1.0f, 1.0f, std::nullopt, std::nullopt}});
    TweenAlpha& fade = object.AddComponent<TweenAlpha>();
    fade.SetEnabled(false);
    fade.curve = Curve::Linear(0.0f, 1.0f);
    object.AddComponent<GentlePop>();
    return object;
  }

  // Plays the pop from its start and returns the largest scale it reached; it has reached its end.
  float PlayPop(Object& pop) {
    TweenScale& scale = *pop.GetComponent<TweenScale>();
    scale.PlayForward();
    scale.ResetToBeginning();
    float biggest = 0.0f;
    for (int i = 0; i < 30; ++i) {
      _engine.Frame(FRAME);
      biggest = std::max(biggest, pop.GetTransform().LocalScale().x);
    }
    EXPECT_FLOAT_EQ(pop.GetTransform().LocalScale().x, 1.0f);
    return biggest;
  }

  TestServices _services;
  Engine _engine;
};

TEST_F(GentlePopTest, ReducedMotionEasesThePopIntoItsSizeAndSwitchedOffItOvershootsAgain) {
  Object& pop = MakePop();
  _engine.Frame(FRAME);
  EXPECT_NEAR(PlayPop(pop), 1.1f, 0.02f);

  PlayerOptions::SetReducedMotion(true);
  EXPECT_FLOAT_EQ(PlayPop(pop), 1.0f);
  // The fade's curve never overshoots, so it is not taken over.
  EXPECT_EQ(pop.GetComponent<TweenAlpha>()->curve.Keys().size(), 2u);
  EXPECT_FLOAT_EQ(pop.GetComponent<TweenAlpha>()->curve.Evaluate(0.5f), 0.5f);

  PlayerOptions::SetReducedMotion(false);
  EXPECT_NEAR(PlayPop(pop), 1.1f, 0.02f);

  // A pop made while the option is on starts soft.
  PlayerOptions::SetReducedMotion(true);
  Object& later = MakePop();
  _engine.Frame(FRAME);
  EXPECT_FLOAT_EQ(PlayPop(later), 1.0f);
}

TEST(GentlePopCurve, TheSoftCurveRisesAllTheWayFromZeroToOne) {
  const Curve& soft = GentlePop::SoftCurve();
  EXPECT_FALSE(GentlePop::Overshoots(soft));
  float last = soft.Evaluate(0.0f);
  EXPECT_FLOAT_EQ(last, 0.0f);
  for (int i = 1; i <= 100; ++i) {
    const float now = soft.Evaluate(static_cast<float>(i) / 100.0f);
    ASSERT_GT(now, last) << i;
    ASSERT_LE(now, 1.0f) << i;
    last = now;
  }
  EXPECT_FLOAT_EQ(last, 1.0f);
}

// A key as the content writes it: [t, v, ...] or {"t", "v", ...}.
float KeyValue(const nlohmann::json& key) { return key.is_array() ? key.at(1).get<float>() : key.value("v", 0.0f); }

void FindBarePops(const nlohmann::json& node, const std::string& where, std::vector<std::string>& bare) {
  if (!node.is_object()) return;
  bool overshoots = false, gentle = false;
  for (const nlohmann::json& component : node.value("components", nlohmann::json::array())) {
    const std::string name = component.value("class", "");
    gentle = gentle || name == "GentlePop";
    if (name.rfind("Tween", 0) != 0 || !component.contains("fields")) continue;
    for (const nlohmann::json& key : component["fields"].value("curve", nlohmann::json::array())) {
      overshoots = overshoots || KeyValue(key) > 1.0f || KeyValue(key) < 0.0f;
    }
  }
  const std::string path = where + "/" + node.value("name", "?");
  if (overshoots && !gentle) bare.push_back(path);
  for (const nlohmann::json& child : node.value("children", nlohmann::json::array())) FindBarePops(child, path, bare);
}

TEST(GentlePopContent, EveryOvershootingTweenOfTheInterfaceCarriesAGentlePop) {
  std::vector<std::string> bare;
  int files = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(SLUGGER_CONTENT_DIR "/UI")) {
    if (entry.path().extension() != ".json") continue;
    std::ifstream in(entry.path());
    FindBarePops(nlohmann::json::parse(in), entry.path().filename().string(), bare);
    ++files;
  }
  EXPECT_GT(files, 10);
  EXPECT_TRUE(bare.empty()) << bare.front();
}

}  // namespace
}  // namespace slugger
