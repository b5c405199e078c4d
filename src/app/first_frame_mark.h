// FirstFrameMark: tells whoever started the program, on stderr, the moment its first frame has been
// shown, so that a start-up can be timed from outside the process. Off unless the environment sets
// SLUGGER_FIRST_FRAME_MARK (to anything but empty or "0"); off, it costs one test of a flag per frame.
#pragma once

namespace slugger {

class FirstFrameMark {
 public:
  static constexpr const char* ENVIRONMENT = "SLUGGER_FIRST_FRAME_MARK";
  static constexpr const char* LINE = "slugger: first frame shown\n";

  FirstFrameMark();

  // Called after each frame is swapped to the screen: writes LINE after the first one, when asked to.
  void FrameShown() {
    if (_pending) Write();
  }

 private:
  void Write();

  bool _pending;
};

}  // namespace slugger
