// InputSettings: the switches of pointer input for one running engine, set at start-up and kept until the
// engine ends, so the next engine in the process starts from the defaults. With multi-touch off, only the
// first finger down is delivered as the pointer and further fingers are ignored until it lifts; the input
// layer reads the switch when it turns device touches into pointer events. Main thread only.
#pragma once

namespace slugger {

class Engine;

class InputSettings {
 public:
  // The settings of `engine`, made with the defaults on first use.
  static InputSettings& Of(Engine& engine);

  // On by default, as a device delivers every finger until told otherwise.
  bool MultiTouchEnabled() const { return _multiTouchEnabled; }
  void SetMultiTouchEnabled(bool enabled) { _multiTouchEnabled = enabled; }

 private:
  bool _multiTouchEnabled = true;
};

}  // namespace slugger
