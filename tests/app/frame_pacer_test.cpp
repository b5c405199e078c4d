// Frame pacing: which vsync interval and clock hold each frame rate on which display, that the clock
// holds the rate on average whatever the frames cost and however late the waits end, that a host
// fallen behind starts afresh instead of rushing, and that the page's animation frames are taken or
// skipped so the rate holds on displays of any refresh.
#include "app/frame_pacer.h"

#include <gtest/gtest.h>

#include <cmath>

namespace slugger {
namespace {

using Plan = FramePacer::Plan;

TEST(FramePacerTest, PlansVsyncWhereItHoldsTheRateAndTheClockWhereItCannot) {
  struct Case {
    const char* name;
    int target;
    int maxSwapInterval;
    int refreshHz;
    Plan plan;
  };
  const Case cases[] = {
      {"uncapped, with vsync", FramePacer::UNCAPPED, 4, 60, {0, 0.0}},
      {"uncapped, without", FramePacer::UNCAPPED, 0, 0, {0, 0.0}},
      {"the display's rate, with vsync", FramePacer::DISPLAY, 4, 144, {1, 0.0}},
      {"the display's rate without vsync: its refresh by the clock", FramePacer::DISPLAY, 0, 75, {0, 1.0 / 75}},
      {"the display's rate without vsync or a refresh told", FramePacer::DISPLAY, 0, 0, {0, 1.0 / 60}},
      {"30 without vsync (a virtual display)", 30, 0, 0, {0, 1.0 / 30}},
      {"60 without vsync", 60, 0, 60, {0, 1.0 / 60}},
      {"60 on 60 Hz", 60, 4, 60, {1, 0.0}},
      {"60 on 59.94 Hz, told as 59", 60, 4, 59, {1, 0.0}},
      {"30 on 60 Hz: every second refresh", 30, 4, 60, {2, 0.0}},
      {"60 on 120 Hz", 60, 4, 120, {2, 0.0}},
      {"30 on 120 Hz", 30, 4, 120, {4, 0.0}},
      {"30 on 60 Hz where vsync waits one refresh at most", 30, 1, 60, {1, 1.0 / 30}},
      {"30 on 144 Hz, beyond the intervals asked for", 30, 4, 144, {1, 1.0 / 30}},
      {"60 on 144 Hz, no whole multiple", 60, 4, 144, {1, 1.0 / 60}},
      {"60 on 75 Hz", 60, 4, 75, {1, 1.0 / 60}},
      {"60 on 50 Hz: the display holds it lower already", 60, 4, 50, {1, 0.0}},
      {"60 on a display that does not tell its refresh", 60, 4, 0, {1, 1.0 / 60}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Plan plan = FramePacer::PlanFor(c.target, c.maxSwapInterval, c.refreshHz);
    EXPECT_EQ(plan.swapInterval, c.plan.swapInterval);
    EXPECT_DOUBLE_EQ(plan.frameSeconds, c.plan.frameSeconds);
  }
}

// The desktop's loop: a frame starts, costs what it costs, then the host sleeps what WaitFrom says, and
// the sleep ends up to `overshoot` late.
double DesktopRate(FramePacer& pacer, int frames, double overshoot, double& now) {
  const double start = now;
  for (int frame = 0; frame < frames; ++frame) {
    pacer.FrameStarted(now);
    now += 0.002 + 0.008 * ((frame * 7) % 5) / 4.0;  // 2 to 10 ms of work
    const double wait = pacer.WaitFrom(now);
    if (wait > 0.0) now += wait + overshoot * ((frame % 3) / 2.0);
  }
  pacer.FrameStarted(now);  // the end of the last frame's wait: where the next one starts
  return frames / (now - start);
}

TEST(FramePacerTest, TheClockHoldsTheRateOnAverageAndStartsAfreshWhenFarBehind) {
  for (const int target : {30, 60}) {
    SCOPED_TRACE(target);
    FramePacer pacer;
    pacer.SetPlan(FramePacer::PlanFor(target, 0, 0));
    double now = 100.0;
    EXPECT_NEAR(DesktopRate(pacer, 600, 0.0, now), target, target * 1e-6) << "sleeps that end on time";
    EXPECT_NEAR(DesktopRate(pacer, 600, 0.002, now), target, target * 0.005) << "sleeps that end late";

    // A frame of half a second (a stall): the next frames come a frame apart again, not in a rush.
    pacer.FrameStarted(now);
    now += 0.5;
    EXPECT_EQ(pacer.WaitFrom(now), 0.0);
    pacer.FrameStarted(now);
    EXPECT_NEAR(pacer.WaitFrom(now + 0.001), 1.0 / target - 0.001, 1e-9);
  }

  // Without a clock in the plan, nothing waits.
  FramePacer vsynced;
  vsynced.SetPlan(FramePacer::PlanFor(60, 4, 60));
  vsynced.FrameStarted(1.0);
  EXPECT_EQ(vsynced.WaitFrom(1.0), 0.0);
  EXPECT_TRUE(vsynced.Due(1.0, 0.0));
}

TEST(FramePacerTest, ANewPlanHoldsFromTheNextFrameAtOnce) {
  FramePacer pacer;
  pacer.SetPlan(FramePacer::PlanFor(30, 0, 0));
  pacer.FrameStarted(10.0);
  EXPECT_NEAR(pacer.WaitFrom(10.001), 1.0 / 30 - 0.001, 1e-9);
  pacer.SetPlan(FramePacer::PlanFor(60, 0, 0));
  EXPECT_EQ(pacer.WaitFrom(10.001), 0.0);
  pacer.FrameStarted(10.001);
  EXPECT_NEAR(pacer.WaitFrom(10.001), 1.0 / 60, 1e-9);
}

// The page's loop: an animation frame every refresh, each a little early or late, taken when Due.
TEST(FramePacerTest, ThePageTakesTheAnimationFramesThatHoldTheRate) {
  struct Case {
    int target;
    double refreshHz;
    double jitter;  // seconds either way
    double rate;
  };
  const Case cases[] = {
      {30, 60.0, 0.0015, 30.0}, {60, 60.0, 0.0015, 60.0}, {30, 144.0, 0.0005, 30.0},
      {60, 144.0, 0.0005, 60.0}, {60, 120.0, 0.001, 60.0}, {30, 59.94, 0.001, 29.97},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.target) + " on " + std::to_string(c.refreshHz) + " Hz");
    FramePacer pacer;
    const Plan plan = FramePacer::PlanFor(c.target, 1, 0);
    pacer.SetPlan(plan);
    const int refreshes = static_cast<int>(c.refreshHz * 20.0);
    int taken = 0;
    double longestGap = 0.0;
    double last = -1.0;
    for (int refresh = 0; refresh < refreshes; ++refresh) {
      const double now = refresh / c.refreshHz + c.jitter * std::sin(refresh * 1.7);
      if (!pacer.Due(now, plan.frameSeconds / 4.0)) continue;
      pacer.FrameStarted(now);
      if (last >= 0.0) longestGap = std::max(longestGap, now - last);
      last = now;
      ++taken;
    }
    EXPECT_NEAR(taken / 20.0, c.rate, c.rate * 0.01);
    // No frame waits a whole extra refresh beyond what the display's beat forces.
    EXPECT_LT(longestGap, 1.0 / c.target + 1.0 / c.refreshHz + 2.0 * c.jitter);
  }
}

}  // namespace
}  // namespace slugger
