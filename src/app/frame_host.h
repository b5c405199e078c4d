// FrameHost: what runs the game's frames for the script driver, with or without a window. Whichever host
// runs them, every scripted frame is exactly 1/60 s long.
#pragma once

namespace slugger {

class FrameHost {
 public:
  virtual ~FrameHost() = default;
  // Runs one frame of exactly 1/60 s (a window also draws it, without waiting for vsync). False when
  // the run must end instead: the window was closed, a quit signal arrived, or the game quit.
  virtual bool RunFrame() = 0;
  // Called every few milliseconds while the driver waits for its next line, so a window stays
  // responsive. False when the run must end.
  virtual bool Idle() = 0;
};

}  // namespace slugger
