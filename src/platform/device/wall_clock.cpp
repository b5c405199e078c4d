#include "platform/device/wall_clock.h"

#include <chrono>
#include <cmath>

namespace slugger {

DateTime WallClock::Now() const {
  DateTime utc;
  if (_fixedUtc) {
    utc = *_fixedUtc;
  } else {
    auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, DateTime::TICKS_PER_SECOND>>;
    int64_t ticks = std::chrono::duration_cast<Ticks>(sinceEpoch).count();
    utc = DateTime(DateTime::UNIX_EPOCH_TICKS + ticks, DateTime::Kind::Utc);
  }
  // The offset is added in UTC so that an advance across a daylight-saving change moves real time.
  return utc.AddTicks(_offsetTicks).ToLocal();
}

void WallClock::Advance(double minutes) {
  if (!std::isfinite(minutes)) return;
  double ticks = std::rint(minutes * static_cast<double>(DateTime::TICKS_PER_MINUTE));
  constexpr double LIMIT = static_cast<double>(DateTime::MAX_TICKS);
  ticks = ticks > LIMIT ? LIMIT : (ticks < -LIMIT ? -LIMIT : ticks);
  int64_t delta = static_cast<int64_t>(ticks);
  // Keep the sum within the range too; DateTime saturates what lies beyond it.
  if (delta > 0 && _offsetTicks > DateTime::MAX_TICKS - delta) {
    _offsetTicks = DateTime::MAX_TICKS;
  } else if (delta < 0 && _offsetTicks < -DateTime::MAX_TICKS - delta) {
    _offsetTicks = -DateTime::MAX_TICKS;
  } else {
    _offsetTicks += delta;
  }
}

void WallClock::SetFixed(DateTime moment) {
  _fixedUtc = moment.ToUtc();
  _offsetTicks = 0;
}

}  // namespace slugger
