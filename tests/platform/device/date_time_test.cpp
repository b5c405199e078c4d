/*
 * Checks DateTime, a tick count with a kind (Utc, Local or Unspecified), against known values for
 * calendar parts, zone conversion, the 64-bit binary form, ISO text and arithmetic. Ticks are
 * tenths of a microsecond counted from the start of year 1. Converting between local time and UTC
 * depends on the zone in force, so tests that need a certain one hold a ZoneGuard while they
 * convert. Depending on the call, bad input gives tick 0 and a log line, an empty optional, or a
 * value held at the end of the range.
 */
#include "platform/device/date_time.h"

#include <gtest/gtest.h>

#include "platform/device/zone_guard.h"
#include "platform/log/log.h"

namespace slugger {
namespace {

using testing_support::ZoneGuard;
using Kind = DateTime::Kind;

struct CalendarCase {
  int year, month, day, hour, minute, second;
  int64_t ticks;
};

TEST(DateTimeTest, CalendarPartsAndTicksAgree) {
  // The 1900 row by hand: the 1899 years before it hold 693595 days, January and February add 59,
  // and 693654 days of 864000000000 ticks make 599317056000000000.
  const CalendarCase cases[] = {
      {1, 1, 1, 0, 0, 0, 0},
      {1900, 3, 1, 0, 0, 0, 599317056000000000},  // 1900 is not a leap year
      {1970, 1, 1, 0, 0, 0, DateTime::UNIX_EPOCH_TICKS},
      {2000, 1, 1, 16, 32, 0, 630823411200000000},
      {2000, 2, 29, 12, 0, 1, 630874224010000000},  // 2000 is
      {2024, 12, 31, 23, 59, 59, 638712863990000000},
      {9999, 12, 31, 23, 59, 59, 3155378975990000000},
  };
  for (const CalendarCase& c : cases) {
    DateTime value = DateTime::Utc(c.year, c.month, c.day, c.hour, c.minute, c.second);
    EXPECT_EQ(value.Ticks(), c.ticks) << c.year << "-" << c.month << "-" << c.day;
    EXPECT_EQ(value.GetKind(), Kind::Utc);
    EXPECT_EQ((std::array{value.Year(), value.Month(), value.Day(), value.Hour(), value.Minute(), value.Second()}),
              (std::array{c.year, c.month, c.day, c.hour, c.minute, c.second}));
  }
}

// Nothing is carried over: 29 February 2001 doesn't become 1 March but tick 0 with a log line. The
// capture is made anew for each row, so the count of one is per date.
TEST(DateTimeTest, PartsThatNameNoDateAreAnErrorNotAWrongDate) {
  const int cases[][6] = {{2001, 2, 29, 0, 0, 0}, {2000, 13, 1, 0, 0, 0}, {2000, 4, 31, 0, 0, 0},
                          {2000, 1, 1, 24, 0, 0}, {0, 1, 1, 0, 0, 0},     {2000, 1, 1, 0, 60, 0}};
  for (const auto& p : cases) {
    Log::Capture capture;
    DateTime value = DateTime::Local(p[0], p[1], p[2], p[3], p[4], p[5]);
    EXPECT_EQ(value.Ticks(), 0);
    EXPECT_EQ(capture.Lines().size(), 1u);
  }
}

struct ZoneCase {
  const char* zone;
  const char* utcOfLocal1632;  // 2000-01-01 16:32 local, in UTC
  // Top bits 10 mark local time and the other 62 hold the UTC ticks. For UTC0 that is
  // 630823411200000000 - 2^63; the JST-9 value is lower by 324000000000 ticks, its nine hours.
  int64_t binaryOfLocal1632;
};

class DateTimeZoneTest : public ::testing::TestWithParam<ZoneCase> {};

TEST_P(DateTimeZoneTest, LocalTimeConvertsAndRoundTripsThroughBinary) {
  ZoneGuard zone(GetParam().zone);
  DateTime local = DateTime::Local(2000, 1, 1, 16, 32);
  DateTime utc = local.ToUtc();
  EXPECT_EQ(utc.GetKind(), Kind::Utc);
  EXPECT_EQ(utc.ToIso8601(), GetParam().utcOfLocal1632);
  EXPECT_EQ(utc.ToLocal().Ticks(), local.Ticks());

  int64_t binary = local.ToBinary();
  EXPECT_EQ(binary, GetParam().binaryOfLocal1632);
  EXPECT_LT(binary, 0);
  std::optional<DateTime> back = DateTime::FromBinary(binary);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->GetKind(), Kind::Local);
  EXPECT_EQ(back->Ticks(), local.Ticks());
  EXPECT_EQ(back->ToIso8601(), "2000-01-01T16:32:00");

  // The first moments of year 1 east of UTC lie before tick 0 in UTC; they still come back.
  DateTime first = DateTime::Local(1, 1, 1, 0, 0, 1);
  ASSERT_TRUE(DateTime::FromBinary(first.ToBinary()));
  EXPECT_EQ(DateTime::FromBinary(first.ToBinary())->Ticks(), first.Ticks());
}

INSTANTIATE_TEST_SUITE_P(Zones, DateTimeZoneTest,
                         ::testing::Values(ZoneCase{"UTC0", "2000-01-01T16:32:00", -8592548625654775808},
                                           ZoneCase{"JST-9", "2000-01-01T07:32:00", -8592548949654775808}),
                         [](const ::testing::TestParamInfo<ZoneCase>& info) {
                           // Test names may hold only letters, digits and underscores, so the
                           // hyphen of JST-9 has to go; the first three letters still tell the
                           // zones apart.
                           return std::string(info.param.zone).substr(0, 3);
                         });

TEST(DateTimeTest, BinaryFormStoresTheMomentSoAnotherZoneReadsItsOwnWallTime) {
  int64_t binary;
  {
    ZoneGuard zone("JST-9");
    binary = DateTime::Local(2000, 1, 1, 16, 32).ToBinary();
  }
  // The inner block ends the first guard before this one starts, so the two zones don't overlap;
  // 16:32 less nine hours is 07:32.
  ZoneGuard zone("UTC0");
  EXPECT_EQ(DateTime::FromBinary(binary)->ToIso8601(), "2000-01-01T07:32:00");
}

TEST(DateTimeTest, DaylightSavingFollowsTheZoneRules) {
  // POSIX zone text counts hours west of UTC: five in winter and four in summer, which runs from
  // the second Sunday of March to the first of November.
  ZoneGuard zone("EST5EDT,M3.2.0,M11.1.0");
  EXPECT_EQ(DateTime::Local(2024, 1, 15, 12, 0).ToUtc().Hour(), 17);
  EXPECT_EQ(DateTime::Local(2024, 7, 15, 12, 0).ToUtc().Hour(), 16);
  EXPECT_EQ(DateTime::Utc(2024, 7, 15, 16, 0).ToLocal().Hour(), 12);
  // Moving a UTC time across the change keeps real time: 24 hours from the evening before.
  DateTime before = DateTime::Utc(2024, 3, 9, 23, 0);
  // 23:00 UTC is 18:00 on 9 March and, with summer time begun, 19:00 on 10 March.
  EXPECT_EQ(before.AddDays(1).ToLocal().Hour(), before.ToLocal().Hour() + 1);
}

// A C library whose time_t is 32 bits (the browser's) is asked only about moments it holds: one beyond
// takes the zone rules of the nearest day it holds; a 64-bit time_t holds every date there is.
TEST(DateTimeTest, ZoneRulesAreAskedOnlyForMomentsTheLibrarysTimeTypeHolds) {
  const int64_t year1 = (0 - DateTime::UNIX_EPOCH_TICKS) / DateTime::TICKS_PER_SECOND;
  const int64_t year9999 = (DateTime::MAX_TICKS - DateTime::UNIX_EPOCH_TICKS) / DateTime::TICKS_PER_SECOND;
  const int64_t y2000 = 946684800;
  // Both limits lie one day inside the 32-bit range, and the first second beyond either is already
  // replaced, as the last two rows check.
  const int64_t lowest32 = -2147483648LL + 86400;
  const int64_t highest32 = 2147483647LL - 86400;
  const struct {
    int64_t seconds, as32, as64;
  } cases[] = {
      {y2000, y2000, y2000},
      {0, 0, 0},
      {year1, lowest32, year1},
      {year9999, highest32, year9999},
      {lowest32 - 1, lowest32, lowest32 - 1},
      {highest32 + 1, highest32, highest32 + 1},
  };
  for (const auto& c : cases) {
    // The time type is a template argument, so both widths are checked whichever one the machine's
    // own library has.
    EXPECT_EQ(DateTime::ZoneRuleSeconds<int32_t>(c.seconds), c.as32) << c.seconds;
    EXPECT_EQ(DateTime::ZoneRuleSeconds<int64_t>(c.seconds), c.as64) << c.seconds;
  }
  // Every date there is converts between UTC and local as before on this machine.
  ZoneGuard zone("EST5EDT,M3.2.0,M11.1.0");
  EXPECT_EQ(DateTime::Local(1, 1, 2, 12, 0).ToUtc().Hour(), 17);
  EXPECT_EQ(DateTime::Utc(9999, 7, 15, 16, 0).ToLocal().Hour(), 12);
}

TEST(DateTimeTest, UtcAndUnspecifiedBinaryFormsCarryTheirKindBits) {
  DateTime utc = DateTime::Utc(2000, 1, 1, 7, 32);
  EXPECT_EQ(utc.ToBinary(), 5242509105627387904);  // ticks with bits 62-63 = 01
  EXPECT_EQ(DateTime::FromBinary(utc.ToBinary())->GetKind(), Kind::Utc);
  DateTime unspecified(630823411200000000, Kind::Unspecified);
  EXPECT_EQ(unspecified.ToBinary(), 630823411200000000);
  EXPECT_EQ(DateTime::FromBinary(unspecified.ToBinary())->GetKind(), Kind::Unspecified);
  EXPECT_EQ(DateTime::FromBinary(unspecified.ToBinary())->Ticks(), unspecified.Ticks());

  // MAX_TICKS + 1 fits in the 62 tick bits but lies past year 9999. The second value has the kind
  // bits of Utc and a tick part of all ones, also past the end.
  EXPECT_FALSE(DateTime::FromBinary(DateTime::MAX_TICKS + 1));
  EXPECT_FALSE(DateTime::FromBinary(int64_t{0x7FFFFFFFFFFFFFFF}));
}

TEST(DateTimeTest, IsoTextRoundTripsAndRejectsMalformedText) {
  DateTime value = DateTime::Local(2000, 1, 1, 16, 32);
  EXPECT_EQ(value.ToIso8601(), "2000-01-01T16:32:00");
  EXPECT_EQ(DateTime::Local(7, 3, 4, 5, 6, 7).ToIso8601(), "0007-03-04T05:06:07");
  EXPECT_EQ(DateTime::ParseIso8601("2000-01-01T16:32:00", Kind::Local)->Ticks(), value.Ticks());
  EXPECT_EQ(DateTime::ParseIso8601("2000-01-01T16:32:00.5", Kind::Local)->Ticks(),
            value.Ticks() + DateTime::TICKS_PER_SECOND / 2);
  // Seven decimals are as fine as a tick gets, so eight are refused, and so are a zone letter, a
  // bare point and a one-digit month.
  for (const char* bad : {"", "2000-01-01", "2000-01-01 16:32:00", "2001-02-29T00:00:00", "2000-01-01T16:32:00Z",
                          "2000-01-01T16:32:00.", "2000-01-01T16:32:00.12345678", "2000-1-01T16:32:00"}) {
    EXPECT_FALSE(DateTime::ParseIso8601(bad, Kind::Local)) << bad;
  }
}

TEST(DateTimeTest, ArithmeticAndDifferences) {
  DateTime start = DateTime::Utc(2000, 2, 28, 23, 59, 30);
  EXPECT_EQ(start.AddSeconds(30).ToIso8601(), "2000-02-29T00:00:00");
  EXPECT_EQ(start.AddDays(2).ToIso8601(), "2000-03-01T23:59:30");
  EXPECT_EQ(start.AddMinutes(-60).ToIso8601(), "2000-02-28T22:59:30");
  EXPECT_EQ(start.AddSeconds(0.25).Ticks() - start.Ticks(), DateTime::TICKS_PER_SECOND / 4);
  EXPECT_EQ(start.AddDays(2).GetKind(), Kind::Utc);

  DateTime later = start.AddDays(10).AddSeconds(1.5);
  EXPECT_DOUBLE_EQ(later.SecondsSince(start), 10 * 86400 + 1.5);
  EXPECT_EQ(later.TicksSince(start), (10 * 86400 + 1) * DateTime::TICKS_PER_SECOND + DateTime::TICKS_PER_SECOND / 2);
  EXPECT_LT(start, later);
  EXPECT_EQ(later.AddSeconds(-later.SecondsSince(start)), start);

  // The ends of the range hold instead of wrapping.
  EXPECT_EQ(start.AddDays(1e9).Ticks(), DateTime::MAX_TICKS);
  EXPECT_EQ(start.AddDays(-1e9).Ticks(), 0);
  EXPECT_EQ(start.AddSeconds(std::numeric_limits<double>::infinity()).Ticks(), DateTime::MAX_TICKS);
  // NaN is neither above nor below a limit, so it can't be clamped; the time stays as it was.
  EXPECT_EQ(start.AddSeconds(std::numeric_limits<double>::quiet_NaN()), start);
  // This sum doesn't fit in int64_t, and signed overflow is undefined, so the limit has to be
  // found without adding first.
  EXPECT_EQ(DateTime(DateTime::MAX_TICKS, Kind::Utc).AddTicks(std::numeric_limits<int64_t>::max()).Ticks(),
            DateTime::MAX_TICKS);
}

}  // namespace
}  // namespace slugger
