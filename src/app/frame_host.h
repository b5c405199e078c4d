// FrameHost: what runs the game's frames for the script driver, with or without a window. Whichever host
// runs them, every scripted frame is exactly 1/60 s long, unless the script asks for a span of real-time
// play from a host that has a clock of its own.
#pragma once

#include <cstdint>
#include <optional>

namespace slugger {

class FrameHost {
 public:
  // What a span of real-time play ran.
  struct PlayedSpan {
    uint64_t frames = 0;
    double seconds = 0.0;  // of real time, from the first frame's start to the end of the last
    bool ended = false;    // the run must end (the window was closed, a quit signal arrived, the game quit)
  };

  virtual ~FrameHost() = default;
  // Runs one frame of exactly 1/60 s (a window also draws it, without waiting for vsync). False when
  // the run must end instead: the window was closed, a quit signal arrived, or the game quit.
  virtual bool RunFrame() = 0;
  // Called every few milliseconds while the driver waits for its next line, so a window stays
  // responsive. False when the run must end.
  virtual bool Idle() = 0;
  // Plays for `seconds` of real time as a played game does: each frame as long as it really took, the
  // frames paced to the player's frame rate, or as fast as they come when `uncapped` (for measuring what
  // the pacing saves). Nothing from a host without a real clock of its frames: headless, where frames
  // are counted rather than timed, and the page, whose frames are the browser's.
  virtual std::optional<PlayedSpan> PlayInRealTime(double seconds, bool uncapped) {
    (void)seconds;
    (void)uncapped;
    return std::nullopt;
  }
};

}  // namespace slugger
