// The continue offer as the game's content lays it out, opened by hand since nothing in the game opens it:
// the countdown ring, the decline button's late showing, the continue button's attention loop and the
// effect's reactions to presses.
#include <gtest/gtest.h>

#include <string>

#include "app/engine_systems.h"
#include "native/native_services_fixture.h"
#include "platform/assets/resources.h"
#include "platform/log/log.h"
#include "platform/scene/object.h"
#include "platform/scene/scene_loader.h"
#include "platform/ui/button.h"
#include "platform/ui/sprite.h"
#include "platform/ui/tween_alpha.h"
#include "platform/ui/tween_position.h"
#include "platform/ui/tween_scale.h"
#include "platform/ui/ui_components.h"
#include "platform/ui/ui_root.h"
#include "screens/continue_button.h"
#include "screens/continue_components.h"
#include "screens/continue_manager.h"

namespace slugger {
namespace {

using testing_support::NativeServicesFixture;

// Builds the UI/Continue template under a fresh UI root, opens it and checks what time and presses
// do to it. The constructor leaves the offer one frame old, and the tests subtract that frame
// where timing must be exact. Simulated time moves only through RunFrames and RunSeconds, at 60
// frames a second, so each expectation holds for a known frame. The helpers look parts up by path
// on every call, whereas panel and button are pointers into the offer that the constructor opened.
class ContinueOfferTest : public NativeServicesFixture {
 protected:
  ContinueOfferTest() {
    RegisterUiComponents(ComponentRegistry::Instance());
    RegisterContinueComponents(ComponentRegistry::Instance());
    InstallSystems(_engine);
    Object& ui = _engine.CreateObject("UI");
    ui.AddComponent<UIRoot>();
    Object* offer = _loader.Instantiate(_engine, "UI/Continue", &ui);
    if (offer == nullptr) throw std::runtime_error("the continue template did not load");
    // Inactive as the play scene places it, then opened.
    offer->SetActive(false);
    // One frame passes while the offer is inactive, so opening it is a separate step and the
    // countdown starts from the activation below.
    RunFrames(1);
    offer->SetActive(true);
    panel = offer->GetComponent<ContinueManager>();
    button = Find("UI/Continue/Panel/ButtonContinue").GetComponent<ContinueButton>();
    // This is the frame the tests count as already spent: the ring stands at 329/330 when a test
    // body begins.
    RunFrames(1);
  }

  Object& Part(const std::string& path) const { return Find("UI/Continue/Panel/" + path); }
  float Fill() const { return Part("Ring/Fill").GetComponent<Sprite>()->FillAmount(); }
  bool DeclineShown() const { return Part("ButtonNoThank").ActiveInHierarchy(); }
  // Reads the effect's own flag and not its visibility in the hierarchy, so the answer depends on
  // the effect being switched and not on its parents.
  bool EffectShown() const { return Part("ButtonContinue/Effect").ActiveSelf(); }

  Log::Capture _log;
  Resources _gameResources;
  // Built from _gameResources, so it must stay declared after it: members are initialised in
  // declaration order.
  SceneLoader _loader{_gameResources};
  ContinueManager* panel = nullptr;
  ContinueButton* button = nullptr;
};

TEST_F(ContinueOfferTest, TheRingEmptiesLinearlyInFiveAndAHalfSecondsAndStaysEmpty) {
  ASSERT_NE(panel, nullptr);
  // 5.5 s are 330 frames; the panel has counted one so far.
  int counted = 1;
  // The first entry runs 1 - 1 = 0 frames and checks the state the constructor left. After that
  // only the difference is run, for example 83 - 1 = 82 frames, then 165 - 83 = 82, where the ring
  // must be at exactly half.
  for (const int frame : {1, 83, 165, 248, 329}) {
    RunFrames(frame - counted);
    counted = frame;
    EXPECT_NEAR(Fill(), 1.0 - frame / 330.0, 1e-4) << "frame " << frame;
  }
  // At frame 329 the fill should be 1/330, about 0.003, well above the tolerance used in the loop,
  // so an early finish cannot slip through.
  EXPECT_GT(Fill(), 0.0f) << "not empty before 5.5 s";
  EXPECT_FALSE(panel->StopAnim);
  RunFrames(1);
  EXPECT_NEAR(Fill(), 0.0f, 1e-4);
  RunSeconds(3.0);
  // Exact equality on purpose: after three more seconds the fill must rest at zero, neither
  // drifting nor going below it.
  EXPECT_EQ(Fill(), 0.0f);
  EXPECT_TRUE(panel->StopAnim);
  EXPECT_TRUE(DeclineShown());
  EXPECT_TRUE(_log.Lines().empty()) << "running out changes nothing else";
}

TEST_F(ContinueOfferTest, TheDeclineButtonShowsAfterOneAndAHalfSecondsUnlessTheOfferIsDeclinedFirst) {
  struct Case {
    const char* name;
    double declineAt;  // seconds after opening; negative: never
    bool shown;
  };
  for (const Case& c :
       {Case{"left alone", -1.0, true}, Case{"declined at 1.4 s", 1.4, false}, Case{"declined at 1.0 s", 1.0, false}}) {
    SCOPED_TRACE(c.name);
    Part("ButtonNoThank").SetActive(false);
    Object& offer = Find("UI/Continue");
    // Each case opens a fresh panel from the template.
    _engine.Destroy(offer);
    // The helpers search by path, so the old offer has to be gone before another UI/Continue is
    // placed under the same root.
    RunFrames(1);
    Object* fresh = _loader.Instantiate(_engine, "UI/Continue", &Find("UI"));
    ASSERT_NE(fresh, nullptr);
    // The pointer taken in the constructor belonged to the destroyed offer and has to be fetched
    // again for each case.
    panel = fresh->GetComponent<ContinueManager>();
    RunFrames(1);
    if (c.declineAt >= 0) {
      // The frame run after instantiating counts towards the time: for 1.4 s, 1 + 83 frames make
      // the 84 wanted.
      RunSeconds(c.declineAt - 1.0 / 60);
      panel->Nothanks();
      const float frozen = Fill();
      RunSeconds(1.0);
      // Compared without a tolerance, since a stopped ring must not move at all in a whole second.
      EXPECT_EQ(Fill(), frozen) << "the ring freezes where it is";
      EXPECT_TRUE(panel->StopAnim);
    } else {
      // 1.5 s are 90 frames. One has run and 88 follow, so the check below falls on frame 89; two
      // more frames then carry the panel past the moment.
      RunSeconds(1.5 - 2.0 / 60);
      EXPECT_FALSE(DeclineShown()) << "not before 1.5 s";
      RunSeconds(2.0 / 60);
    }
    EXPECT_EQ(DeclineShown(), c.shown);
    // Runs beyond the 5.5 s countdown in each case, so neither the late timer nor the countdown's
    // end may change the decline button afterwards.
    RunSeconds(5.0);
    EXPECT_EQ(DeclineShown(), c.shown);
  }
}

TEST_F(ContinueOfferTest, TappingDeclineFreezesTheRingAndTappingContinueChangesNothing) {
  int clicks = 0;
  button->onClick().Subscribe(*button, [&clicks] { ++clicks; });
  // Clicks the Button component, while the subscription above is on the ContinueButton of the same
  // object, so the count also proves that the click is passed on.
  Part("ButtonContinue").GetComponent<Button>()->Click();
  EXPECT_EQ(clicks, 1);
  const float before = Fill();
  // Together with the constructor's frame this reaches 91 frames, just past the 90 after which the
  // decline button may be tapped.
  RunSeconds(1.5);
  EXPECT_LT(Fill(), before) << "continuing grants nothing: the countdown runs on";
  ASSERT_TRUE(DeclineShown());
  Part("ButtonNoThank").GetComponent<Button>()->Click();
  const float frozen = Fill();
  RunSeconds(1.0);
  EXPECT_EQ(Fill(), frozen);
  EXPECT_TRUE(panel->StopAnim);
  EXPECT_TRUE(_log.Lines().empty());
}

TEST_F(ContinueOfferTest, TheAttentionLoopPlaysTheThreeTweensEverySecondAfterTheLast) {
  Object& effect = Part("ButtonContinue/Effect");
  const Tweener* tweens[] = {effect.GetComponent<TweenAlpha>(), effect.GetComponent<TweenPosition>(),
                             effect.GetComponent<TweenScale>()};
  // Taken from the content, so the expected times below follow the scale tween if its length is
  // changed.
  const float scaleSeconds = effect.GetComponent<TweenScale>()->duration;
  for (const Tweener* tween : tweens) {
    ASSERT_NE(tween, nullptr);
    EXPECT_FALSE(tween->Enabled()) << "nothing plays during the first second";
  }
  // Round one starts 1 s after the button opened; round two 1 s after the scale tween's end.
  double elapsed = 0.0;
  // Turns times counted from the start of the test into the remaining stretch to run, so calls
  // must come in rising order.
  const auto runUntil = [&](double at) {
    RunSeconds(at - elapsed);
    elapsed = at;
  };
  // The second start is 1 s of waiting, the scale tween's length and 1 s of waiting again. With a
  // tween of 0.4 s the rounds would start at 1.0 and 2.4.
  for (const double roundStart : {1.0, 2.0 + scaleSeconds}) {
    SCOPED_TRACE(roundStart);
    runUntil(roundStart - 2.0 / 60);
    for (const Tweener* tween : tweens) EXPECT_FALSE(tween->Enabled()) << "resting during the wait";
    runUntil(roundStart + scaleSeconds / 2);
    for (const Tweener* tween : tweens) {
      EXPECT_TRUE(tween->Enabled());
      // Halfway through the scale tween all three must be near 0.5, which holds only if they start
      // together and last equally long. In round two it also shows that the factor left at 1 was
      // reset.
      EXPECT_NEAR(tween->TweenFactor(), 0.5f, 0.05f) << "played again from the beginning";
    }
    runUntil(roundStart + scaleSeconds + 2.0 / 60);
    for (const Tweener* tween : tweens) {
      EXPECT_FALSE(tween->Enabled()) << "each round plays once and rests";
      EXPECT_EQ(tween->TweenFactor(), 1.0f);
    }
  }
}

TEST_F(ContinueOfferTest, TheEffectHidesWhileHeldAndReturnsAFifthOfASecondAfterLettingGo) {
  struct Step {
    const char* action;
    double after;  // seconds run after the action
    bool shown;
  };
  // An empty action does nothing, which lets a step only pass time and check again after the
  // previous one.
  const auto act = [this](const std::string& action) {
    if (action == "press") button->OnPress(true);
    if (action == "release") button->OnPress(false);
    if (action == "drag out") button->OnDragOut();
    if (action == "drag over") button->OnDragOver();
    if (action == "held look") Part("ButtonContinue").GetComponent<Button>()->SetPressed(true);
    if (action == "let go look") Part("ButtonContinue").GetComponent<Button>()->SetPressed(false);
  };
  // The steps share one button and build on each other, so their order matters. The release is
  // checked at 0.2 s less two frames, still hidden, and again at 0.2 s, shown. A press with 0.0 s
  // after it runs no frame, so the effect must hide within the call itself. In the repeated press,
  // the wait begun by the release would end 0.1 s into the hold and must not bring the effect
  // back.
  const Step steps[] = {
      {"press", 0.5, false},
      {"release", 0.2 - 2.0 / 60, false},
      {"", 2.0 / 60, true},
      {"drag over", 0.5, false},
      {"drag out", 0.1, false},
      {"", 0.1 + 1.0 / 60, true},
      {"press", 0.0, false},
      {"release", 0.1, false},
      // Pressed again before the effect came back: it stays hidden while held.
      {"press", 0.5, false},
      {"drag out", 0.25, true},
      // The button's own pressed look, as a tap on the screen sets it.
      {"held look", 1.0 / 60, false},
      {"let go look", 0.25, true},
  };
  ASSERT_TRUE(EffectShown());
  for (const Step& step : steps) {
    SCOPED_TRACE(std::string(step.action) + " then " + std::to_string(step.after) + " s");
    act(step.action);
    RunSeconds(step.after);
    EXPECT_EQ(EffectShown(), step.shown);
  }
}

}  // namespace
}  // namespace slugger
