// FramePacer: when a played game's frames start, for the frame rate it is held to. A target (30 or 60
// frames a second, as the display refreshes, or uncapped) becomes a plan: the swap interval to ask of
// vsync, and, where vsync alone cannot hold the target (no vsync, as on a virtual display, or a display
// whose refresh is no whole multiple of the target), a frame length to hold by the clock.
//
// Frames held by the clock are due one frame length after the previous one was due, not after it
// started, so a wait that ends late is made up by the next one and the rate holds on average; a host
// that falls more than a frame behind (a slow frame, a pause) starts afresh instead of rushing through
// short frames to catch up. The desktop waits out WaitFrom before each frame; the browser, whose frames
// come with the display's, skips the animation frames that come too early (Due).
//
// Arithmetic on the host's clock in seconds, nothing else; main thread only.
#pragma once

namespace slugger {

class FramePacer {
 public:
  // Targets beside whole frame rates: as the display refreshes (PlayerOptions::TargetFramesPerSecond's
  // 0), and as fast as frames come (no vsync, no clock: the measure the others are compared with).
  static constexpr int DISPLAY = 0;
  static constexpr int UNCAPPED = -1;
  // The refresh taken for a display that does not tell its own.
  static constexpr int ASSUMED_REFRESH_HZ = 60;

  struct Plan {
    int swapInterval = 0;       // 0: no vsync; k: every k-th refresh
    double frameSeconds = 0.0;  // the frame length the clock holds; 0: the clock does not pace
    bool operator==(const Plan&) const = default;
  };

  // The plan for `target` on a host that may ask for swap intervals up to `maxSwapInterval` (0: it has
  // no vsync) from a display refreshing `refreshHz` times a second (0: unknown).
  static Plan PlanFor(int target, int maxSwapInterval, int refreshHz);

  const Plan& CurrentPlan() const { return _plan; }
  // A new plan; the next frame is due at once.
  void SetPlan(const Plan& plan);

  // A frame starts at `now`.
  void FrameStarted(double now);
  // How long to wait from `now` until the next frame is due; 0 when it is, or the clock does not pace.
  double WaitFrom(double now) const;
  // Whether a frame may start at `now`: it is due, or due within `early` seconds (a display's frame that
  // comes a little before the due time is taken rather than skipped for the one after it).
  bool Due(double now, double early) const;

 private:
  Plan _plan;
  bool _started = false;  // a frame has started under this plan, so _due holds
  double _due = 0.0;      // when the next frame is due
};

}  // namespace slugger
