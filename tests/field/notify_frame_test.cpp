// The hit banner: per result its two lines (texts, colours, heights), frames, caption, sound, and how long
// it holds before it goes; and the home-run caption's colour cycle.
#include "field/notify_frame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/engine_systems.h"
#include "core/player_options.h"
#include "field/field_components.h"
#include "field/home_run_text.h"
#include "platform/assets/resources.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/scene_loader.h"
#include "platform/ui/label.h"
#include "platform/ui/localization.h"
#include "platform/ui/sprite.h"
#include "platform/ui/tween_scale.h"
#include "platform/ui/ui_components.h"
#include "support/audio_players.h"

namespace slugger {
namespace {

using Result = GameManager::ResultType;

// Exercises one banner, loaded from its prefab, by showing a result, stepping the engine frame by
// frame and reading labels, sprites and tweens back from the banner's children. SetUp makes the
// sound clips, the players and the component registrations before the banner exists, and each test
// then starts at ShowNotifyFrameType. The first test follows the whole timeline of each result in
// turn on the same banner, so every case also depends on the one before having returned to rest.
// The remaining tests watch the caption's colour cycle, and the last builds a caption by hand to
// give it too short a list.
const Color UP{0, 1, 0, 1};
const Color DOWN{1, 0, 0, 1};
const Color FRAME_UP{0, 0, 1, 1};
const Color FRAME_DOWN{128.0f / 255.0f, 128.0f / 255.0f, 128.0f / 255.0f, 1};
// These three are in the order the caption steps through them. BLUE also serves as a label's own
// colour in the too-few-colours test, because it is absent from the list given there.
const Color RED{1, 0, 0, 1};
const Color GREEN{0, 1, 0, 1};
const Color BLUE{0, 0, 1, 1};

class NotifyFrameTest : public testing_support::AudioPlayersFixture {
 protected:
  // The ASSERT matters here: when it fails, gtest skips the test body, which would otherwise
  // dereference a null banner through At().
  void SetUp() override {
    Localization::SetLanguage("en");
    // Half-second clips are long enough to be heard right after a result is shown and short enough
    // to end within the 40 frames (about 0.67 s) run between cases.
    for (std::string_view clip : {AudioName::ENARGY_UP_HIT, AudioName::ENARGY_UP_HOMERUN, AudioName::ENERGY_DOWN}) {
      testing_support::WriteWav(_content / ("Audio/SE/" + std::string(clip) + ".wav"), 0.5);
    }
    InstallSystems(_engine);
    CreatePlayers();
    RegisterUiComponents(ComponentRegistry::Instance());
    RegisterFieldComponents(ComponentRegistry::Instance());
    _banner = _loader.Instantiate(_engine, "Prefabs/Field/NotifyBanner");
    ASSERT_NE(_banner, nullptr);
    RunFrames(1);
  }
  // The language is static state that outlives the fixture, so it is set again for whatever test
  // runs next.
  void TearDown() override { Localization::SetLanguage("en"); }

  // Takes a child's name or a path such as EnergyText/ArrowLeft. It must exist in the prefab,
  // since the result of Find is dereferenced directly.
  Object& At(const char* name) const { return *_banner->Find(name); }
  Label& Line(const char* name) const { return *At(name).GetComponent<Label>(); }
  NotifyFrame& Notify() const { return *_banner->GetComponent<NotifyFrame>(); }
  // Gathers the clip names of all sources playing on the sound-effect player. Comparing the list
  // with a single name therefore also fails when a second sound plays along or one is left over.
  std::vector<std::string> Sounding() const {
    std::vector<std::string> names;
    for (const AudioSource* source : _se->AudioSources()) {
      if (source->IsPlaying() && source->clip != nullptr) names.push_back(source->clip->Name());
    }
    return names;
  }

  // Declared before the loader, which is constructed from it; members are initialised in
  // declaration order.
  Resources _resources{SLUGGER_TEST_FIXTURES "/content"};
  SceneLoader _loader{_resources};
  Object* _banner = nullptr;
};

TEST_F(NotifyFrameTest, EachResultShowsItsLinesFramesSoundAndHoldsForItsTime) {
  struct Case {
    Result type;
    const char* first;
    const char* second;
    Color secondColour;
    float firstY, secondY;
    bool homeRunFrame;
    Color frameColour;
    std::string_view sound;
    double hold;
  };
  // Every case is shown with distance 131 and an energy change, so differences come from the
  // result alone. The home run's empty frame colour is never compared, as the plain frame is
  // hidden then.
  const std::vector<Case> cases = {
      {Result::HomeRun, "131M", "ENERGY UP!!", UP, -30, -88, true, Color{}, AudioName::ENARGY_UP_HOMERUN, 1.7},
      {Result::Normal, "131M", "ENERGY UP!!", UP, 20, -37, false, FRAME_UP, AudioName::ENARGY_UP_HIT, 1.0},
      // A foul after a long flight shows the word, not the distance.
      {Result::Foul, "FOUL", "ENERGY DOWN", DOWN, 20, -37, false, FRAME_DOWN, AudioName::ENERGY_DOWN, 1.0},
      {Result::Strike, "STRIKE", "ENERGY DOWN", DOWN, 20, -37, false, FRAME_DOWN, AudioName::ENERGY_DOWN, 1.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.first);
    Notify().ShowNotifyFrameType(c.type, 131, true);
    EXPECT_EQ(Line("NotifyText").Text(), c.first);
    EXPECT_EQ(Line("EnergyText").Text(), c.second);
    EXPECT_EQ(Line("EnergyText").color, c.secondColour);
    EXPECT_EQ(At("NotifyText").GetTransform().LocalPosition(), glm::vec3(5, c.firstY, 0));
    EXPECT_EQ(At("EnergyText").GetTransform().LocalPosition(), glm::vec3(7, c.secondY, 0));
    EXPECT_EQ(At("FrameHomeRun").ActiveSelf(), c.homeRunFrame);
    EXPECT_EQ(At("HomeRunCaption").ActiveSelf(), c.homeRunFrame);
    EXPECT_EQ(At("Frame").ActiveSelf(), !c.homeRunFrame);
    if (!c.homeRunFrame) {
      EXPECT_EQ(At("Frame").GetComponent<Sprite>()->color, c.frameColour);
    }
    EXPECT_EQ(Sounding(), std::vector<std::string>{std::string(c.sound)});
    // The energy line's arrows point its way in its colour, so it reads without the colour too.
    const bool gain = c.secondColour == UP;
    for (const char* arrow : {"EnergyText/ArrowLeft", "EnergyText/ArrowRight"}) {
      EXPECT_TRUE(At(arrow).ActiveSelf()) << arrow;
      EXPECT_EQ(At(arrow).GetComponent<Sprite>()->spriteName,
                gain ? NotifyFrame::ENERGY_UP_ARROW : NotifyFrame::ENERGY_DOWN_ARROW);
      EXPECT_EQ(At(arrow).GetComponent<Sprite>()->color, c.secondColour);
    }

    // In 0.25 s, popped in 0.5 s, held, shrunk in 0.5 s, out in 0.25 s, then back to the normal frame.
    const TweenScale& scale = *_banner->GetComponent<TweenScale>();
    // The moment the shrink begins: 0.25 + 0.5 + 1.0 = 1.75 s for a hit, foul or strike, and 2.45
    // s for a home run.
    const double shrinkAt = 0.25 + 0.5 + c.hold;
    double elapsed = 0.0, poppedAt = -1.0, shrankAt = -1.0;
    float largest = 0.0f;
    // Runs on past the shrink and the slide out (0.75 s together) with 0.1 s to spare, so the
    // checks after the loop see the banner at rest.
    while (elapsed < shrinkAt + 0.75 + 0.1) {
      RunFrames(1);
      elapsed += FRAME;
      largest = std::max(largest, scale.Value().x);
      // Records the first frame on which the tween runs forward, which is the start of the pop and
      // not its end.
      if (poppedAt < 0.0 && scale.IsForward() && scale.Enabled()) poppedAt = elapsed;
      // Only looked for after the pop was seen, so a tween left in reverse by the previous case is
      // not taken for this one's shrink.
      if (poppedAt >= 0.0 && shrankAt < 0.0 && !scale.IsForward()) shrankAt = elapsed;
    }
    EXPECT_NEAR(poppedAt, 0.25, 2.5 * FRAME);
    EXPECT_NEAR(shrankAt, shrinkAt, 2.5 * FRAME);
    // The pop overshoots to 1.2, while the scale is back at 1.0 once all is over; the peak has to
    // be tracked during the loop because it cannot be read afterwards.
    EXPECT_NEAR(largest, 1.2f, 1e-5f);
    EXPECT_NEAR(scale.Value().x, 1.0f, 1e-5f);
    EXPECT_EQ(_banner->GetTransform().LocalPosition(), glm::vec3(0, 400, 0));  // slid out again
    EXPECT_FALSE(At("HomeRunCaption").ActiveSelf());
    EXPECT_FALSE(At("FrameHomeRun").ActiveSelf());
    EXPECT_TRUE(At("Frame").ActiveSelf());
    RunFrames(40);  // the sounds end
  }

  // A miss that lost nothing has no energy line, and no arrows either.
  Notify().ShowNotifyFrameType(Result::Strike, 0, false);
  EXPECT_EQ(Line("EnergyText").Text(), "");
  EXPECT_FALSE(At("EnergyText/ArrowLeft").ActiveSelf());
  EXPECT_FALSE(At("EnergyText/ArrowRight").ActiveSelf());
}

TEST_F(NotifyFrameTest, TheHomeRunCaptionCyclesThroughThreeColoursWhileShown) {
  const Label& caption = Line("HomeRunCaption");
  Notify().ShowNotifyFrameType(Result::HomeRun, 150, true);
  std::vector<Color> seen = {caption.color};
  // Only changes are stored, so the list holds the starting colour plus the steps at 0.25, 0.5,
  // 0.75 and 1.0 s. 63 frames are about 1.05 s, short of the next step at 1.25 s.
  for (int i = 0; i < 63; ++i) {  // just over a second: four steps of 0.25 s
    RunFrames(1);
    if (!(caption.color == seen.back())) seen.push_back(caption.color);
  }
  EXPECT_EQ(seen, (std::vector<Color>{RED, GREEN, BLUE, RED, GREEN}));

  // Shown again later, it starts from the first colour.
  At("HomeRunCaption").SetActive(false);
  RunFrames(3);
  // No frame runs between this and the check for red, so the first colour has to be set on
  // activation itself, not on the next update.
  At("HomeRunCaption").SetActive(true);
  EXPECT_EQ(caption.color, RED);
  // 16 frames are about 0.27 s, just past one 0.25 s step, which shows that the timer restarted
  // along with the colour.
  RunFrames(16);
  EXPECT_EQ(caption.color, GREEN);
}

TEST_F(NotifyFrameTest, WithReducedMotionTheCaptionKeepsItsFirstColour) {
  PlayerOptions::SetReducedMotion(true);
  const Label& caption = Line("HomeRunCaption");
  Notify().ShowNotifyFrameType(Result::HomeRun, 150, true);
  for (int i = 0; i < 63; ++i) {
    RunFrames(1);
    // An ASSERT, so a cycling caption is reported once, at its first wrong frame, rather than on
    // each frame that follows.
    ASSERT_EQ(caption.color, RED) << "frame " << i;
  }
}

TEST_F(NotifyFrameTest, ACaptionWithTooFewColoursKeepsItsOwnAndSaysSo) {
  Log::Capture log;
  Object& object = _engine.CreateObject("Caption");
  Label& label = object.AddComponent<Label>();
  label.color = BLUE;
  HomeRunText& text = object.AddComponent<HomeRunText>();
  text.ColorList = {RED, GREEN};
  text.myLabel = Ref<Label>(&label);
  // The component was added to an active object before its list and label were set, so the object
  // goes off and on again to be activated with both in place.
  object.SetActive(false);
  object.SetActive(true);
  // Half a second, time enough for two colour steps if the cycle were running.
  RunFrames(30);
  EXPECT_EQ(label.color, BLUE);
  EXPECT_TRUE(log.Contains("ColorList holds 2 colours, the cycle needs 3"));
}

}  // namespace
}  // namespace slugger
