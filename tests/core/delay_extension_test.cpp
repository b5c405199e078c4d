/*
 * Exercises delayed calls that run as sequences on a component. Tests start a sequence, step the
 * engine by fixed frames and look at a journal that the delayed action writes to, so delays are
 * measured as frame counts. They cover scaled and paused time, captured arguments, a zero delay,
 * and calls lost with their object.
 */
#include "core/delay_extension.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/engine.h"

namespace slugger {
namespace {

// With a step of a sixtieth of a second, a delay of 2 seconds is 120 frames.
constexpr double FRAME = 1.0 / 60.0;

// Has no behaviour of its own; it is there to own the sequences.
class Caller : public Component {};

// Runs frames until the journal has an entry; the number of frames run, or -1 when it never did.
int FramesUntilCalled(Engine& engine, const std::vector<std::string>& journal, int limit) {
  // Counting starts at one, so the result includes the frame in which the call came.
  for (int frames = 1; frames <= limit; ++frames) {
    engine.Frame(FRAME);
    if (!journal.empty()) return frames;
  }
  return -1;
}

TEST(DelayExtensionTest, RunsOnceAfterTheDelayInGameTime) {
  Engine engine;
  Caller& caller = engine.CreateObject("Caller").AddComponent<Caller>();
  std::vector<std::string> journal;
  caller.StartSequence(DelayExtension::DelayMethod(caller, 2.0f, [&] { journal.push_back("called"); }));
  EXPECT_EQ(FramesUntilCalled(engine, journal, 300), 120);
  // Another 120 frames would be enough for a second call if the delay repeated.
  for (int i = 0; i < 120; ++i) engine.Frame(FRAME);
  EXPECT_EQ(journal.size(), 1u);

  // At half speed the same delay takes twice the frames; while paused no game time passes.
  journal.clear();
  // Each frame now adds 1/120 second of game time, so 1 second needs 120 frames.
  engine.Clock().SetTimeScale(0.5f);
  caller.StartSequence(DelayExtension::DelayMethod(caller, 1.0f, [&] { journal.push_back("slow"); }));
  // The 50 paused frames must not count: the full 120 are still needed after the pause.
  engine.SetApplicationPaused(true);
  for (int i = 0; i < 50; ++i) engine.Frame(FRAME);
  engine.SetApplicationPaused(false);
  EXPECT_EQ(FramesUntilCalled(engine, journal, 300), 120);
}

TEST(DelayExtensionTest, ThreeValuesAreCapturedWhenStartedAndPassedToTheAction) {
  Engine engine;
  Caller& caller = engine.CreateObject("Caller").AddComponent<Caller>();
  std::vector<std::string> journal;
  std::string clip = "Hit";
  caller.StartSequence(DelayExtension::DelayMethod<std::string, float, float>(
      caller, 0.5f,
      [&](std::string name, float pitch, float volume) {
        journal.push_back(name + " " + std::to_string(pitch) + " " + std::to_string(volume));
      },
      clip, 1.25f, 0.5f));
  // Changed after the start but before the call; the journal must still say "Hit".
  clip = "changed";
  // 0.5 seconds at 60 frames a second is 30 frames.
  EXPECT_EQ(FramesUntilCalled(engine, journal, 300), 30);
  EXPECT_EQ(journal[0], "Hit 1.250000 0.500000");
}

TEST(DelayExtensionTest, AZeroDelayRunsOnTheNextFrameNeverTheOneThatStartedIt) {
  class StartsInUpdate : public Component {
   public:
    std::vector<std::string>* journal = nullptr;
    uint64_t calledInFrame = 0;
    void Update() override {
      // Update() runs again in the second frame; without this guard it would start another call
      // and overwrite startedInFrame, which the last check relies on.
      if (started) return;
      started = true;
      startedInFrame = GetEngine().Clock().FrameIndex();
      StartSequence(DelayExtension::DelayMethod(*this, 0.0f, [this] {
        calledInFrame = GetEngine().Clock().FrameIndex();
        journal->push_back("called");
      }));
    }
    bool started = false;
    uint64_t startedInFrame = 0;
  };
  Engine engine;
  std::vector<std::string> journal;
  StartsInUpdate& caller = engine.CreateObject("Caller").AddComponent<StartsInUpdate>();
  // Must be set before the first frame, because the delayed action writes through this pointer.
  caller.journal = &journal;
  engine.Frame(FRAME);  // Start and the first Update, which starts the call
  ASSERT_TRUE(caller.started);
  EXPECT_TRUE(journal.empty());  // not within the frame that started it
  engine.Frame(FRAME);
  EXPECT_EQ(journal.size(), 1u);
  EXPECT_EQ(caller.calledInFrame, caller.startedInFrame + 1);
}

TEST(DelayExtensionTest, NeverRunsWhenItsObjectIsDestroyedOrDeactivatedFirst) {
  Engine engine;
  std::vector<std::string> journal;
  Object& doomed = engine.CreateObject("Doomed");
  Caller& doomedCaller = doomed.AddComponent<Caller>();
  doomedCaller.StartSequence(DelayExtension::DelayMethod(doomedCaller, 2.0f, [&] { journal.push_back("destroyed"); }));
  Object& hidden = engine.CreateObject("Hidden");
  Caller& hiddenCaller = hidden.AddComponent<Caller>();
  hiddenCaller.StartSequence(DelayExtension::DelayMethod(hiddenCaller, 2.0f, [&] { journal.push_back("hidden"); }));

  // 60 frames are half of the 120-frame delay, so both calls are still pending when their objects
  // are destroyed or hidden.
  for (int i = 0; i < 60; ++i) engine.Frame(FRAME);
  engine.Destroy(doomed);
  hidden.SetActive(false);
  engine.Frame(FRAME);
  hidden.SetActive(true);  // shown again before the delay is over: the call stays dropped
  // Runs well past the moment either call was due, so one that was merely held up while hidden
  // would show in the journal.
  for (int i = 0; i < 180; ++i) engine.Frame(FRAME);
  EXPECT_TRUE(journal.empty());
}

}  // namespace
}  // namespace slugger
