// Distance flags: the number shown, the five blinks of a notable hit ending hidden, no highlight at all
// for the others (with reduced motion: lit steadily for that second instead), removal on retry (also
// mid-blink), and the flags reported to the script driver.
#include "field/flag_point.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/player_options.h"
#include "field/field_script_hooks.h"
#include "game/game_manager.h"
#include "platform/prefs/pref_store.h"
#include "platform/prefs/prefs.h"
#include "platform/render/text_mesh.h"
#include "platform/scene/engine.h"
#include "platform/script/script_registry.h"
#include "support/test_services.h"
#include "support/raise_as_owner.h"

namespace slugger {
namespace {

constexpr double FRAME = 1.0 / 60.0;

class FlagPointTest : public ::testing::Test {
 protected:
  // A flag as the template builds it: the number's 3D text and a hidden highlight.
  FlagPoint& MakeFlag(const glm::vec3& position) {
    Object& flag = _engine.CreateObject("Flag");
    flag.GetTransform().SetPosition(position);
    Object& text = _engine.CreateObject("Text", &flag);
    Object& light = _engine.CreateObject("HighLight", &flag);
    light.SetActive(false);
    FlagPoint& point = flag.AddComponent<FlagPoint>();
    point.textMesh = Ref<TextMesh>(&text.AddComponent<TextMesh>());
    point.highLight = Ref<Object>(&light);
    return point;
  }
  TestServices _services;
  PrefStore& _store = _services.Store();
  Engine _engine;
};

TEST_F(FlagPointTest, AFlashingFlagBlinksFiveTimesInASecondAndEndsHiddenAnOtherNeverShows) {
  FlagPoint& flashing = MakeFlag({0, 0, 40});
  FlagPoint& plain = MakeFlag({3, 0, 60});
  _engine.Frame(FRAME);
  flashing.SetFlagNum(2, true);
  plain.SetFlagNum(3, false);
  EXPECT_EQ(flashing.textMesh->Text(), "2");
  EXPECT_EQ(plain.textMesh->Text(), "3");

  const Object& light = *flashing.highLight;
  bool was = light.ActiveSelf();
  EXPECT_TRUE(was);  // the first blink shows at once
  int blinks = 1, shownFrames = 0, plainFrames = 0;
  for (int i = 0; i < 90; ++i) {
    _engine.Frame(FRAME);
    const bool now = light.ActiveSelf();
    shownFrames += now ? 1 : 0;
    blinks += (now && !was) ? 1 : 0;
    was = now;
    plainFrames += plain.highLight->ActiveSelf() ? 1 : 0;
  }
  EXPECT_EQ(blinks, 5);
  EXPECT_EQ(flashing.countFlash, 5);
  EXPECT_NEAR(shownFrames, 5 * 6, 5);  // 0.1 s of each 0.2 s
  EXPECT_FALSE(light.ActiveSelf());
  EXPECT_EQ(plainFrames, 0);
}

TEST_F(FlagPointTest, WithReducedMotionANotableFlagIsLitSteadilyForTheBlinkingsSecondThenHidden) {
  PlayerOptions::SetReducedMotion(true);
  FlagPoint& flag = MakeFlag({0, 0, 40});
  _engine.Frame(FRAME);
  flag.SetFlagNum(1, true);
  const Object& light = *flag.highLight;
  int litFrames = 0, turnsOff = 0;
  bool was = light.ActiveSelf();
  EXPECT_TRUE(was);
  for (int i = 0; i < 90; ++i) {
    _engine.Frame(FRAME);
    const bool now = light.ActiveSelf();
    litFrames += now ? 1 : 0;
    turnsOff += (was && !now) ? 1 : 0;
    was = now;
  }
  EXPECT_EQ(turnsOff, 1);
  EXPECT_NEAR(litFrames, 60, 2);
  EXPECT_FALSE(light.ActiveSelf());
  EXPECT_EQ(flag.countFlash, 5);
  EXPECT_TRUE(flag.IsFlashing());  // still a notable hit for the state and the goldens
}

TEST_F(FlagPointTest, RetryOfTheGameRemovesEveryFlagAtOnceEvenMidBlink) {
  Object& managerObject = _engine.CreateObject("GameManager");
  GameManager& manager = managerObject.AddComponent<GameManager>();
  FlagPoint& blinking = MakeFlag({0, 0, 40});
  FlagPoint& still = MakeFlag({0, 0, 50});
  _engine.Frame(FRAME);
  blinking.SetFlagNum(1, true);
  still.SetFlagNum(2, false);
  for (int i = 0; i < 8; ++i) _engine.Frame(FRAME);  // in the second blink
  const Ref<Object> light = blinking.highLight;
  const Ref<FlagPoint> first(&blinking), second(&still);

  testing_support::RaiseAsOwner(manager.OnRetry());
  EXPECT_FALSE(first);
  EXPECT_FALSE(second);
  EXPECT_FALSE(light);
  for (int i = 0; i < 60; ++i) _engine.Frame(FRAME);  // nothing of a blink runs on freed objects
  EXPECT_EQ(_engine.Find("Flag"), nullptr);
  EXPECT_EQ(manager.OnRetry().HandlerCount(), 0u);
}

TEST_F(FlagPointTest, AFlagOutlivingTheManagerStillRetriesAndIsDestroyedQuietly) {
  FlagPoint& flag = MakeFlag({0, 0, 10});  // no manager: nothing to subscribe to
  _engine.Frame(FRAME);
  flag.SetFlagNum(4, true);
  const Ref<FlagPoint> ref(&flag);
  flag.Retry();
  EXPECT_EQ(flag.countFlash, FlagPoint::RETRIED_COUNT);
  EXPECT_FALSE(ref);
  _engine.Frame(FRAME);
}

// A flag the game manager keeps hidden for a later ball is not in the state until it is shown.
TEST_F(FlagPointTest, TheScriptStateListsEachPlacedFlag) {
  ScriptRegistry registry;
  RegisterFieldScriptHooks(registry);
  EXPECT_EQ(registry.State()["flags"], nlohmann::json::array());
  MakeFlag({1.5f, 0.68f, 20}).SetFlagNum(1, false);
  FlagPoint& gone = MakeFlag({0, 1.3f, 100});
  gone.SetFlagNum(2, true);
  MakeFlag({-2, 1, 30}).SetFlagNum(3, true);
  MakeFlag({0, 0, 0}).GetObject().SetActive(false);
  gone.Retry();
  EXPECT_EQ(registry.State()["flags"],
            (nlohmann::json{{{"number", 1}, {"position", {1.5, 0.68, 20}}, {"flashing", false}},
                            {{"number", 3}, {"position", {-2, 1, 30}}, {"flashing", true}}}));
}

}  // namespace
}  // namespace slugger
