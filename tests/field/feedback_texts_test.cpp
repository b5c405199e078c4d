// The small feedback texts: the floating score that rises, fades and goes; the caption that does not pop
// again while it shows; and the power-zone signs that follow the energy upgrade.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "app/engine_systems.h"
#include "core/user_data.h"
#include "field/energy_point_manager.h"
#include "field/just_meet_text.h"
#include "field/score_plus.h"
#include "platform/prefs/pref_store.h"
#include "platform/prefs/prefs.h"
#include "platform/render/text_mesh.h"
#include "platform/scene/engine.h"
#include "platform/ui/label.h"
#include "platform/ui/localization.h"
#include "platform/ui/tween_alpha.h"
#include "platform/ui/tween_scale.h"
#include "support/test_services.h"

namespace slugger {
namespace {

constexpr double FRAME = 1.0 / 60.0;

class FeedbackTextsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallSystems(_engine);
  }
  void TearDown() override {
    Localization::SetLanguage("en");
  }
  void RunFrames(int count) {
    for (int i = 0; i < count; ++i) _engine.Frame(FRAME);
  }
  // Frames (from now) until the test holds.
  template <class Test>
  int FramesUntil(Test test, int limit = 600) {
    for (int i = 1; i <= limit; ++i) {
      RunFrames(1);
      if (test()) return i;
    }
    return -1;
  }

  TestServices _services;
  PrefStore& _store = _services.Store();
  Engine _engine;
};

TEST_F(FeedbackTextsTest, ScorePlusWaitsThenRisesAndFadesAndDestroysItself) {
  Object& object = _engine.CreateObject("ScorePlus");
  object.GetTransform().SetLocalPosition({10, 50, 0});
  Label& label = object.AddComponent<Label>();
  object.AddComponent<ScorePlus>();
  const Ref<Object> alive(&object);

  RunFrames(50);  // 0.83 s: still waiting
  EXPECT_EQ(object.GetTransform().LocalPosition(), glm::vec3(10, 50, 0));
  EXPECT_EQ(label.alpha, 1.0f);
  RunFrames(13);  // mid-rise
  EXPECT_GT(object.GetTransform().LocalPosition().y, 50.0f);
  EXPECT_LT(label.alpha, 1.0f);
  const int more = FramesUntil([&] { return !alive; });
  // 0.85 s + 0.35 s in all.
  EXPECT_NEAR((63 + more) * FRAME, 1.2, 2.5 * FRAME);
}

TEST_F(FeedbackTextsTest, JustMeetTextDoesNotPopAgainWhileShowing) {
  Object& object = _engine.CreateObject("JustMeet");
  object.AddComponent<Label>();
  TweenScale& scale = object.AddComponent<TweenScale>();
  TweenAlpha& alpha = object.AddComponent<TweenAlpha>();
  scale.SetEnabled(false);
  alpha.SetEnabled(false);
  scale.duration = alpha.duration = 0.2f;
  JustMeetText& text = object.AddComponent<JustMeetText>();
  text.tweenScale = Ref<TweenScale>(&scale);
  text.tweenAlpha = Ref<TweenAlpha>(&alpha);
  RunFrames(1);

  text.ShowText();
  EXPECT_TRUE(text.showingTime);
  EXPECT_TRUE(scale.IsForward());
  RunFrames(60);
  text.ShowText();  // ignored: the first show's two seconds are not over
  const int ended = FramesUntil([&] { return !text.showingTime; });
  EXPECT_NEAR((61 + ended) * FRAME, 2.0, 2.5 * FRAME);
  EXPECT_FALSE(scale.IsForward());
  EXPECT_FALSE(alpha.IsForward());

  // Hidden mid-show, it is not stuck as showing: the next ask pops it.
  text.ShowText();
  RunFrames(10);
  object.SetActive(false);
  object.SetActive(true);
  EXPECT_FALSE(text.showingTime);
  text.ShowText();
  EXPECT_TRUE(text.showingTime);
}

TEST_F(FeedbackTextsTest, EnergySignsFollowTheEnergyLevelAndTheWordIsLocalised) {
  Localization::SetLanguage("zh");
  UserData::SetEnergyLevel(1);
  Object& signs = _engine.CreateObject("PowerZones");
  auto sign = [&](const char* name) {
    return Ref<TextMesh>(&_engine.CreateObject(name, &signs).AddComponent<TextMesh>());
  };
  EnergyPointManager& manager = signs.AddComponent<EnergyPointManager>();
  manager.ListEnergy1 = {sign("One"), sign("OneFar")};
  manager.ListEnergy2 = {sign("Two"), nullptr};  // an unset sign is skipped
  manager.ListEnergy3 = {sign("Three")};
  manager.TextForLocalization = {sign("Word")};
  RunFrames(1);
  auto shown = [&](const char* name) { return signs.FindChild(name)->GetComponent<TextMesh>()->Text(); };
  EXPECT_EQ(shown("One"), "+10");
  EXPECT_EQ(shown("OneFar"), "+10");
  EXPECT_EQ(shown("Two"), "+20");
  EXPECT_EQ(shown("Three"), "+30");
  EXPECT_EQ(shown("Word"), "能量");

  UserData::SetEnergyLevel(4);  // bought: the signs change at once
  EXPECT_EQ(shown("One"), "+13");
  EXPECT_EQ(shown("Two"), "+23");
  EXPECT_EQ(shown("Three"), "+33");
  UserData::SetEnergyLevel(std::numeric_limits<int>::max() - 15);  // a saved level near the limit
  EXPECT_EQ(shown("One"), "+2147483641");
  EXPECT_EQ(shown("Three"), "+2147483647");

  _engine.Destroy(signs);
  RunFrames(1);
  EXPECT_EQ(UserData::OnChangeEnergyLevel().HandlerCount(), 0u);
  UserData::SetEnergyLevel(5);  // no handler reaches the destroyed signs
}

}  // namespace
}  // namespace slugger
