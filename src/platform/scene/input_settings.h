// InputSettings: run-wide switches of pointer input, set once at start-up. With multi-touch off, only the
// first finger down is delivered as the pointer and further fingers are ignored until it lifts; the input
// layer reads the switch when it turns device touches into pointer events. Main thread only.
#pragma once

namespace slugger {

class InputSettings {
 public:
  InputSettings() = delete;

  // On by default, as a device delivers every finger until told otherwise.
  static bool MultiTouchEnabled();
  static void SetMultiTouchEnabled(bool enabled);
};

}  // namespace slugger
