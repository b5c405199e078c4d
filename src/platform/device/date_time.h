// A calendar date and time of day: a count of 100-nanosecond ticks since 0001-01-01 00:00:00 (proleptic
// Gregorian, no leap seconds) and a kind saying whether the ticks are a UTC time, a local wall time or
// unspecified. Conversions between UTC and local go through the C library's time-zone rules, so the
// TZ environment variable applies. Plain value type: cheap to copy, never throws.
//
// Our date-time binary form (ToBinary / FromBinary), which stored dates rely on: bits 0-61 hold a tick
// count and bits 62-63 the kind: 00 unspecified, 01 UTC (the ticks as they are), 10 local. A local
// time stores the tick count of the same moment in UTC, so it reads back as the same moment in the
// reader's zone; as bit 63 is set, a local time's binary form is a negative number.
//
// Comparisons and differences are of the tick counts only, as wall values: convert both sides to one
// kind first when the kinds differ.
#pragma once

#include <compare>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace slugger {

class DateTime {
 public:
  enum class Kind { Unspecified, Utc, Local };

  static constexpr int64_t TICKS_PER_SECOND = 10'000'000;
  static constexpr int64_t TICKS_PER_MINUTE = 60 * TICKS_PER_SECOND;
  static constexpr int64_t TICKS_PER_HOUR = 60 * TICKS_PER_MINUTE;
  static constexpr int64_t TICKS_PER_DAY = 24 * TICKS_PER_HOUR;
  // 9999-12-31 23:59:59.9999999, the last representable moment.
  static constexpr int64_t MAX_TICKS = 3'155'378'975'999'999'999;
  // 1970-01-01 00:00:00.
  static constexpr int64_t UNIX_EPOCH_TICKS = 621'355'968'000'000'000;

  // 0001-01-01 00:00:00, unspecified.
  constexpr DateTime() = default;
  // Ticks outside 0..MAX_TICKS are clamped into that range.
  DateTime(int64_t ticks, Kind kind);

  // A local wall time or a UTC time from its calendar parts (month 1-12, day 1-31, hour 0-23, minute
  // and second 0-59). Parts that name no real date (2001-02-29, month 13) are a programming fault:
  // they log an error and yield 0001-01-01 00:00:00 in the requested kind.
  static DateTime Local(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
  static DateTime Utc(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

  int64_t Ticks() const { return _ticks; }
  Kind GetKind() const { return _kind; }
  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const;
  int Minute() const;
  int Second() const;

  // The same moment as a UTC time. A local or unspecified time is read as local wall time.
  DateTime ToUtc() const;
  // The same moment as a local wall time. A UTC or unspecified time is read as UTC.
  DateTime ToLocal() const;

  int64_t ToBinary() const;
  // The value back from its binary form; a local time comes back in the current zone. Empty when the
  // tick count is outside the representable range. Kind bits 11 are read as local (bit 63 marks local).
  static std::optional<DateTime> FromBinary(int64_t data);

  // "2000-01-01T16:32:00": the wall time as held (no conversion, no zone suffix, whole seconds).
  std::string ToIso8601() const;
  // Reads "YYYY-MM-DDTHH:MM:SS" with an optional fraction of up to 7 digits; empty when malformed.
  static std::optional<DateTime> ParseIso8601(std::string_view text, Kind kind);

  // The moment, in seconds since 1970, whose zone rules the C library is asked for in place of
  // `unixSeconds`: the same one where its time type `TimeT` holds it, else the nearest it holds a day
  // inside its ends, so the wall time of that moment is in range too. (The browser's time_t is 32 bits,
  // from 1901 to 2038; the desktop's holds every date there is.)
  template <class TimeT>
  static constexpr int64_t ZoneRuleSeconds(int64_t unixSeconds) {
    constexpr int64_t DAY = 86400;
    constexpr int64_t lowest = static_cast<int64_t>(std::numeric_limits<TimeT>::min()) + DAY;
    constexpr int64_t highest = static_cast<int64_t>(std::numeric_limits<TimeT>::max()) - DAY;
    return unixSeconds < lowest ? lowest : (unixSeconds > highest ? highest : unixSeconds);
  }

  // These saturate at the ends of the representable range; a NaN amount changes nothing. Seconds are
  // rounded to the nearest tick.
  DateTime AddTicks(int64_t ticks) const;
  DateTime AddSeconds(double seconds) const;
  DateTime AddMinutes(double minutes) const;
  DateTime AddDays(double days) const;

  // This minus `earlier`.
  int64_t TicksSince(const DateTime& earlier) const { return _ticks - earlier._ticks; }
  double SecondsSince(const DateTime& earlier) const {
    return static_cast<double>(TicksSince(earlier)) / static_cast<double>(TICKS_PER_SECOND);
  }

  friend bool operator==(const DateTime& a, const DateTime& b) { return a._ticks == b._ticks; }
  friend std::strong_ordering operator<=>(const DateTime& a, const DateTime& b) { return a._ticks <=> b._ticks; }

 private:
  static DateTime FromParts(Kind kind, int year, int month, int day, int hour, int minute, int second);

  int64_t _ticks = 0;
  Kind _kind = Kind::Unspecified;
};

}  // namespace slugger
