/*
 * Converts between calendar parts, tick counts, UTC and local time, the 64-bit binary form and ISO
 * 8601 text. Calendar work runs through two helpers that turn a date into a day number from 1970
 * and back, shifted by DAYS_TO_UNIX_EPOCH to reach the tick count's own start in year 1. Zone work
 * asks the C library for an offset in seconds, either at a UTC moment or at a wall time, and adds
 * or subtracts it as ticks. The public constructor clamps, so a result outside the years 1 to 9999
 * lands on the nearest end; code that must see the unclamped count works on plain integers first.
 */
#include "platform/device/date_time.h"

#include <cmath>
#include <cstdio>
#include <ctime>

#include "platform/log/log.h"

namespace slugger {
namespace {

// The low 62 bits. MAX_TICKS is about 3.16e18 and 2^62 about 4.61e18, so a valid count leaves both
// kind bits free.
constexpr uint64_t TICKS_MASK = (uint64_t{1} << 62) - 1;
// Where a wrapped (negative) UTC tick count of a local time starts; see ToBinary.
constexpr int64_t TICKS_CEILING = int64_t{1} << 62;
constexpr uint64_t KIND_UTC = uint64_t{1} << 62;
constexpr uint64_t KIND_LOCAL = uint64_t{1} << 63;
// 719162, the days from 0001-01-01 to 1970-01-01.
constexpr int64_t DAYS_TO_UNIX_EPOCH = DateTime::UNIX_EPOCH_TICKS / DateTime::TICKS_PER_DAY;

// Division rounding down, where C++ rounds toward zero: one second before 1970, -1 / 86400 is 0
// but must give day -1. `b` must not be 0.
int64_t FloorDiv(int64_t a, int64_t b) {
  int64_t q = a / b;
  return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

// Days since 1970-01-01 of a proleptic Gregorian date, and back (the civil-calendar algorithms over
// 400-year eras).
int64_t DaysFromCivil(int64_t year, int month, int day) {
  // Years are counted from March, so January and February belong to the year before and a leap day
  // comes last, where it shifts no other month.
  year -= month <= 2;
  int64_t era = FloorDiv(year, 400);
  int64_t yearOfEra = year - era * 400;
  // With March as month 0, (153 * m + 2) / 5 gives the days before month m: January is m = 10, so
  // 1532 / 5 = 306.
  int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  // An era of 400 years has 146097 days, and 719468 is the day number of 1970-01-01 from
  // 0000-03-01. That date itself gives era 4 and day of era 135080, so 584388 + 135080 - 719468 =
  // 0.
  return era * 146097 + dayOfEra - 719468;
}

struct Civil {
  int64_t year;
  int month;
  int day;
};

Civil CivilFromDays(int64_t days) {
  days += 719468;
  int64_t era = FloorDiv(days, 146097);
  int64_t dayOfEra = days - era * 146097;
  // Takes the leap days out before dividing by 365. The last term matters on an era's last day:
  // 146096 - 100 + 4 - 1 = 145999 gives year 399, where 146000 would give 400.
  int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  int64_t mp = (5 * dayOfYear + 2) / 153;
  int day = static_cast<int>(dayOfYear - (153 * mp + 2) / 5 + 1);
  int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  // Undoes the March start: January and February go back to the following calendar year.
  return {yearOfEra + era * 400 + (month <= 2), month, day};
}

bool IsLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// `month` must be 1 to 12, as it indexes the table; callers test it first in the same condition.
int DaysInMonth(int year, int month) {
  static constexpr int DAYS[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeap(year) ? 29 : DAYS[month - 1];
}

int64_t Clamp(int64_t ticks) { return ticks < 0 ? 0 : (ticks > DateTime::MAX_TICKS ? DateTime::MAX_TICKS : ticks); }

// Seconds since 1970-01-01 (no zone) of a tick count, rounded down; and the remainder in ticks.
int64_t UnixSeconds(int64_t ticks) { return FloorDiv(ticks, DateTime::TICKS_PER_SECOND) - DAYS_TO_UNIX_EPOCH * 86400; }

// Reads the fields as if they were UTC, ignoring any zone in them, so that subtracting the true
// UTC seconds leaves the zone's offset. tm_year counts from 1900 and tm_mon from 0.
int64_t UnixSecondsOfTm(const std::tm& tm) {
  return DaysFromCivil(int64_t{tm.tm_year} + 1900, tm.tm_mon + 1, tm.tm_mday) * 86400 + int64_t{tm.tm_hour} * 3600 +
         int64_t{tm.tm_min} * 60 + tm.tm_sec;
}

// The local zone's offset from UTC, in seconds, at a UTC moment.
int64_t OffsetAtUtc(int64_t utcTicks) {
  std::time_t t = static_cast<std::time_t>(DateTime::ZoneRuleSeconds<std::time_t>(UnixSeconds(utcTicks)));
  std::tm local{};
  if (localtime_r(&t, &local) == nullptr) return 0;
  // In a zone 8 hours ahead, t = 0 reads as 08:00, so the result is 28800; east of UTC is
  // positive.
  return UnixSecondsOfTm(local) - static_cast<int64_t>(t);
}

// The local zone's offset from UTC, in seconds, that applies to a local wall time. A wall time that
// occurs twice or never (around a daylight-saving change) gets the C library's choice.
int64_t OffsetAtWall(int64_t wallTicks) {
  // The limited value is used on both sides of the final subtraction; mixing it with the unlimited
  // one would add the distance between them to the offset.
  int64_t wallSeconds = DateTime::ZoneRuleSeconds<std::time_t>(UnixSeconds(wallTicks));
  Civil date = CivilFromDays(FloorDiv(wallSeconds, 86400));
  int64_t secondOfDay = wallSeconds - FloorDiv(wallSeconds, 86400) * 86400;
  std::tm tm{};
  tm.tm_year = static_cast<int>(date.year - 1900);
  tm.tm_mon = date.month - 1;
  tm.tm_mday = date.day;
  tm.tm_hour = static_cast<int>(secondOfDay / 3600);
  tm.tm_min = static_cast<int>(secondOfDay / 60 % 60);
  tm.tm_sec = static_cast<int>(secondOfDay % 60);
  // Leaves it to mktime to find out whether daylight saving applies; 0 or 1 would assert an
  // answer.
  tm.tm_isdst = -1;
  std::time_t t = std::mktime(&tm);
  return wallSeconds - static_cast<int64_t>(t);
}

}  // namespace

DateTime::DateTime(int64_t ticks, Kind kind) : _ticks(Clamp(ticks)), _kind(kind) {}

DateTime DateTime::FromParts(Kind kind, int year, int month, int day, int hour, int minute, int second) {
  // The month is tested before DaysInMonth, which would otherwise read outside its table.
  bool valid = year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month) &&
               hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59 && second >= 0 && second <= 59;
  if (!valid) {
    char text[96];
    std::snprintf(text, sizeof text, "date-time: %d-%d-%d %d:%d:%d is not a valid date and time", year, month, day,
                  hour, minute, second);
    Log::Error(text);
    return DateTime(0, kind);
  }
  int64_t days = DaysFromCivil(year, month, day) + DAYS_TO_UNIX_EPOCH;
  return DateTime(days * TICKS_PER_DAY + hour * TICKS_PER_HOUR + minute * TICKS_PER_MINUTE + second * TICKS_PER_SECOND,
                  kind);
}

DateTime DateTime::Local(int year, int month, int day, int hour, int minute, int second) {
  return FromParts(Kind::Local, year, month, day, hour, minute, second);
}

DateTime DateTime::Utc(int year, int month, int day, int hour, int minute, int second) {
  return FromParts(Kind::Utc, year, month, day, hour, minute, second);
}

int DateTime::Year() const { return static_cast<int>(CivilFromDays(_ticks / TICKS_PER_DAY - DAYS_TO_UNIX_EPOCH).year); }
int DateTime::Month() const { return CivilFromDays(_ticks / TICKS_PER_DAY - DAYS_TO_UNIX_EPOCH).month; }
int DateTime::Day() const { return CivilFromDays(_ticks / TICKS_PER_DAY - DAYS_TO_UNIX_EPOCH).day; }
int DateTime::Hour() const { return static_cast<int>(_ticks / TICKS_PER_HOUR % 24); }
int DateTime::Minute() const { return static_cast<int>(_ticks / TICKS_PER_MINUTE % 60); }
int DateTime::Second() const { return static_cast<int>(_ticks / TICKS_PER_SECOND % 60); }

DateTime DateTime::ToUtc() const {
  if (_kind == Kind::Utc) return *this;
  // The constructor clamps here, so a wall time whose UTC moment falls before year 1 becomes tick
  // 0; ToBinary does its own subtraction to keep such a moment.
  return DateTime(_ticks - OffsetAtWall(_ticks) * TICKS_PER_SECOND, Kind::Utc);
}

DateTime DateTime::ToLocal() const {
  if (_kind == Kind::Local) return *this;
  return DateTime(_ticks + OffsetAtUtc(_ticks) * TICKS_PER_SECOND, Kind::Local);
}

int64_t DateTime::ToBinary() const {
  switch (_kind) {
    case Kind::Unspecified: return _ticks;
    case Kind::Utc: return static_cast<int64_t>(static_cast<uint64_t>(_ticks) | KIND_UTC);
    case Kind::Local: break;
  }
  // Not clamped: a local time in the first hours of year 1 east of UTC falls before tick 0 in UTC. Such
  // a count is kept as its distance below TICKS_CEILING, which FromBinary recognises.
  int64_t utc = _ticks - OffsetAtWall(_ticks) * TICKS_PER_SECOND;
  // At tick 0 in a zone 8 hours ahead, utc is -288,000,000,000 and is stored as 2^62 minus that
  // many ticks. This lies far above MAX_TICKS, so it cannot be mistaken for a real late date.
  if (utc < 0) utc += TICKS_CEILING;
  return static_cast<int64_t>(static_cast<uint64_t>(utc) | KIND_LOCAL);
}

std::optional<DateTime> DateTime::FromBinary(int64_t data) {
  uint64_t bits = static_cast<uint64_t>(data);
  int64_t ticks = static_cast<int64_t>(bits & TICKS_MASK);
  // Tested before the UTC bit, so a value with both bits set takes this branch.
  if ((bits & KIND_LOCAL) != 0) {
    if (ticks > TICKS_CEILING - TICKS_PER_DAY) ticks -= TICKS_CEILING;
    // A day's slack past MAX_TICKS admits local times near the end of 9999 west of UTC, whose UTC
    // moment lies in the year 10000; adding the offset brings them back in range.
    if (ticks < -TICKS_PER_DAY || ticks > MAX_TICKS + TICKS_PER_DAY) return std::nullopt;
    return DateTime(ticks + OffsetAtUtc(ticks) * TICKS_PER_SECOND, Kind::Local);
  }
  if (ticks > MAX_TICKS) return std::nullopt;
  return DateTime(ticks, (bits & KIND_UTC) != 0 ? Kind::Utc : Kind::Unspecified);
}

std::string DateTime::ToIso8601() const {
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", Year(), Month(), Day(), Hour(), Minute(), Second());
  return text;
}

std::optional<DateTime> DateTime::ParseIso8601(std::string_view text, Kind kind) {
  // Reads exactly `count` digits, with no sign or space accepted, so the parts cannot be negative.
  auto digits = [&](size_t at, size_t count, int& out) {
    if (at + count > text.size()) return false;
    out = 0;
    for (size_t i = at; i < at + count; ++i) {
      if (text[i] < '0' || text[i] > '9') return false;
      out = out * 10 + (text[i] - '0');
    }
    return true;
  };
  int year, month, day, hour, minute, second;
  if (text.size() < 19 || !digits(0, 4, year) || text[4] != '-' || !digits(5, 2, month) || text[7] != '-' ||
      !digits(8, 2, day) || text[10] != 'T' || !digits(11, 2, hour) || text[13] != ':' || !digits(14, 2, minute) ||
      text[16] != ':' || !digits(17, 2, second)) {
    return std::nullopt;
  }
  int64_t fraction = 0;
  if (text.size() > 19) {
    size_t count = text.size() - 20;
    if (text[19] != '.' || count < 1 || count > 7) return std::nullopt;
    int value;
    if (!digits(20, count, value)) return std::nullopt;
    fraction = value;
    // Scales the fraction to ticks: ".5" gives 5, then six more zeros, 5,000,000 ticks or half a
    // second.
    for (size_t i = count; i < 7; ++i) fraction *= 10;
  }
  bool valid = year >= 1 && month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month) && hour <= 23 &&
               minute <= 59 && second <= 59;
  // Malformed text is ordinary input, so it is turned away here, before FromParts would log it as
  // an error.
  if (!valid) return std::nullopt;
  return FromParts(kind, year, month, day, hour, minute, second).AddTicks(fraction);
}

DateTime DateTime::AddTicks(int64_t ticks) const {
  // Compares with the room left instead of adding first, since the sum could overflow for a large
  // `ticks`.
  if (ticks > MAX_TICKS - _ticks) return DateTime(MAX_TICKS, _kind);
  if (ticks < -_ticks) return DateTime(0, _kind);
  return DateTime(_ticks + ticks, _kind);
}

DateTime DateTime::AddSeconds(double seconds) const {
  if (std::isnan(seconds)) return *this;
  double ticks = seconds * static_cast<double>(TICKS_PER_SECOND);
  // Beyond the whole range either way: saturate before converting, which would overflow.
  constexpr double LIMIT = static_cast<double>(MAX_TICKS) + 1.0;
  if (ticks >= LIMIT) return DateTime(MAX_TICKS, _kind);
  if (ticks <= -LIMIT) return DateTime(0, _kind);
  // 0.00000016 seconds is 1.6 ticks and becomes 2; a plain cast would cut it to 1.
  return AddTicks(static_cast<int64_t>(std::rint(ticks)));
}

DateTime DateTime::AddMinutes(double minutes) const { return AddSeconds(minutes * 60.0); }

// A day is a fixed 86400 seconds of the held time, so a local time keeps its hour across a
// daylight-saving change.
DateTime DateTime::AddDays(double days) const { return AddSeconds(days * 86400.0); }

}  // namespace slugger
