// The device's wall clock: the system clock as local time, moved by an offset the script driver's
// `clock advance` adds to, or frozen at a fixed moment in tests. Game code that needs "now" asks this,
// never the system clock directly, so headless runs can move time.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/device/date_time.h"

namespace slugger {

class WallClock {
 public:
  // Now as a local time: the system clock (or the fixed moment) plus everything advanced so far.
  DateTime Now() const;
  // Moves the clock by this many minutes (negative moves it back).
  void Advance(double minutes);
  // Freezes the clock at this moment (any kind; kept as the moment it names) and clears the advance:
  // from now on only Advance moves it.
  void SetFixed(DateTime moment);

 private:
  std::optional<DateTime> _fixedUtc;
  int64_t _offsetTicks = 0;
};

}  // namespace slugger
