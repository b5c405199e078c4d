// Haptics: the machine's vibration hook. On the desktop a pulse rumbles every game controller that is open
// (the window host opens them as they connect) and does nothing when none is, or when SDL's controller
// layer is not running (a headless run). Every pulse asked for is also written to each live
// Haptics::Record of the current device, so tests can read what would have been felt. Main thread only.
#pragma once

#include <vector>

namespace slugger {

class Device;

class Haptics {
 public:
  Haptics() = delete;

  struct Pulse {
    float strength = 0.0f;  // 0..1 of the motors' range
    int milliseconds = 0;

    friend bool operator==(const Pulse&, const Pulse&) = default;
  };

  // Asks for one pulse; strength is clamped to 0..1 and a non-positive length asks for nothing.
  // Returns how many controllers took it.
  static int Rumble(float strength, int milliseconds);

  // Collects every pulse asked for while it lives and its device (the one current when it was made) is
  // current. Records nest; each one sees every pulse. A record must end before its device does (the
  // stand-in device of a run with none installed ends at the next install).
  class Record {
   public:
    Record();
    ~Record();
    Record(const Record&) = delete;
    Record& operator=(const Record&) = delete;

    const std::vector<Pulse>& Pulses() const { return _pulses; }

   private:
    friend class Haptics;
    Device& _device;
    std::vector<Pulse> _pulses;
  };
};

}  // namespace slugger
