/*
 * Runs coroutine sequences on an Engine stepped by hand in frames of 1/60 s, and checks which
 * steps they note and when. StartSequence runs a Script method to its first co_await, and later
 * calls of Engine::Frame carry it on. The tests then compare the notes in order, so a step that
 * ran early, late or after being cancelled shows up as a difference.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/engine.h"

namespace slugger {
namespace {

constexpr double FRAME = 1.0 / 60.0;

// Notes go to the component's own list unless the test passes one in. A test that destroys the
// object has to pass one, since the own list is freed along with the component.
class Script : public Component {
  std::vector<std::string> _own;

 public:
  Script() : steps(_own) {}
  // Notes into a journal that outlives the component (for sequences that destroy their object).
  explicit Script(std::vector<std::string>& journal) : steps(journal) {}
  std::vector<std::string>& steps;

  // The note is taken by value so that the coroutine keeps its own copy; a reference to the
  // caller's temporary string would dangle once the sequence is suspended.
  Sequence WaitThenNote(double seconds, std::string note) {
    steps.push_back("begin");
    co_await Wait(seconds);
    steps.push_back(note);
  }

  Sequence HideSelfAndCallOn() {
    co_await NextFrame();
    GetObject().SetActive(false);
    steps.push_back("after hiding");  // the running step finishes
    co_await NextFrame();
    steps.push_back("never");
  }

  Sequence DestroySelfAndCallOn() {
    co_await NextFrame();
    GetEngine().Destroy(GetObject());
    steps.push_back("after destroying");
    co_await Wait(0);
    steps.push_back("never");
  }

  // Note suspends in Wait(0) before it writes, so "outer" is noted first although the nested
  // sequence was started earlier.
  Sequence StartAnotherWhileResumed() {
    co_await NextFrame();
    StartSequence(Note("nested"));
    steps.push_back("outer");
  }

  Sequence Note(std::string note) {
    co_await Wait(0);
    steps.push_back(note);
  }
};

// Steps whole frames until the list holds the given number of notes and returns how many that
// took. The limit ends the loop when a sequence never gets there, so a broken wait fails the test
// and does not hang it.
int FramesUntil(Engine& engine, const std::vector<std::string>& steps, size_t size, int limit = 1000) {
  int frames = 0;
  while (steps.size() < size && frames < limit) {
    engine.Frame(FRAME);
    ++frames;
  }
  return frames;
}

TEST(Sequence, RunsToTheFirstWaitAtOnce) {
  Engine engine;
  auto& script = engine.CreateObject("S").AddComponent<Script>();
  script.StartSequence(script.WaitThenNote(1.0, "done"));
  EXPECT_EQ(script.steps, (std::vector<std::string>{"begin"}));
}

TEST(Sequence, WaitsEndOnTheFirstFrameAtOrPastTheirEnd) {
  struct Case {
    double seconds;
    int frames;
  };
  // Waits round up to whole frames: 0.73 s is 43.8 frames, so it ends on the 44th, and 1.5416667 s
  // is just over 92.5, so on the 93rd. A wait of zero still takes one frame.
  for (const Case& c :
       {Case{0.0, 1}, Case{1.0 / 60.0, 1}, Case{1.0, 60}, Case{2.0, 120}, Case{1.5416667, 93}, Case{0.73, 44}}) {
    Engine engine;
    auto& script = engine.CreateObject("S").AddComponent<Script>();
    script.StartSequence(script.WaitThenNote(c.seconds, "done"));
    EXPECT_EQ(FramesUntil(engine, script.steps, 2), c.frames) << c.seconds << " s";
  }
}

TEST(Sequence, GameTimeStandsStillWhilePausedAndFollowsTheScale) {
  Engine engine;
  auto& script = engine.CreateObject("S").AddComponent<Script>();
  script.StartSequence(script.WaitThenNote(0.5, "done"));
  engine.SetApplicationPaused(true);
  for (int i = 0; i < 100; ++i) engine.Frame(FRAME);
  EXPECT_EQ(script.steps.size(), 1u);
  engine.SetApplicationPaused(false);
  engine.Clock().SetTimeScale(0.5f);
  // At half scale each frame adds 1/120 s of game time, so the 0.5 s wait needs 60 frames. The 100
  // paused frames count for nothing.
  EXPECT_EQ(FramesUntil(engine, script.steps, 2), 60);
}

TEST(Sequence, HidingItsOwnObjectFinishesTheRunningStepOnly) {
  Engine engine;
  auto& script = engine.CreateObject("S").AddComponent<Script>();
  script.StartSequence(script.HideSelfAndCallOn());
  for (int i = 0; i < 5; ++i) engine.Frame(FRAME);
  // Showing the object again proves that the sequence was ended by hiding and not merely held:
  // "never" must not appear in the frames that follow.
  script.GetObject().SetActive(true);
  for (int i = 0; i < 5; ++i) engine.Frame(FRAME);
  EXPECT_EQ(script.steps, (std::vector<std::string>{"after hiding"}));
  EXPECT_EQ(engine.Sequences().RunningCount(), 0u);
}

TEST(Sequence, DestroyingItsOwnObjectFinishesTheRunningStepOnly) {
  Engine engine;
  std::vector<std::string> journal;
  auto& script = engine.CreateObject("S").AddComponent<Script>(journal);
  script.StartSequence(script.DestroySelfAndCallOn());
  engine.Frame(FRAME);  // the step runs on; the object is freed at this frame's flush
  for (int i = 0; i < 3; ++i) engine.Frame(FRAME);
  EXPECT_EQ(journal, (std::vector<std::string>{"after destroying"}));
  EXPECT_EQ(engine.Sequences().RunningCount(), 0u);
}

TEST(Sequence, StartedWhileResumingRunsNoEarlierThanTheNextFrame) {
  Engine engine;
  auto& script = engine.CreateObject("S").AddComponent<Script>();
  script.StartSequence(script.StartAnotherWhileResumed());
  engine.Frame(FRAME);
  EXPECT_EQ(script.steps, (std::vector<std::string>{"outer"}));
  engine.Frame(FRAME);
  EXPECT_EQ(script.steps, (std::vector<std::string>{"outer", "nested"}));
}

TEST(Sequence, StopAllSequencesCancelsAndOnInactiveObjectsNothingRuns) {
  Engine engine;
  auto& script = engine.CreateObject("S").AddComponent<Script>();
  script.StartSequence(script.WaitThenNote(0.1, "stopped"));
  script.StopAllSequences();
  // The wait of 0.1 s would end after about 6 frames, so 20 are ample to show that it was
  // cancelled.
  for (int i = 0; i < 20; ++i) engine.Frame(FRAME);
  EXPECT_EQ(script.steps, (std::vector<std::string>{"begin"}));

  script.GetObject().SetActive(false);
  // The id 0 means nothing was started. Not even "begin" is noted, so calling the coroutine does
  // not enter its body; only StartSequence does.
  EXPECT_EQ(script.StartSequence(script.WaitThenNote(0.0, "never")), 0u);
  EXPECT_EQ(script.steps.size(), 1u);
}

}  // namespace
}  // namespace slugger
