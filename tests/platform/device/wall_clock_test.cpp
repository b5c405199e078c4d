/*
 * Checks a clock that either stands at a fixed moment or follows the system time, with Advance
 * shifting it in both modes. Each test sets the zone through ZoneGuard first, since local results
 * depend on it.
 */
#include "platform/device/wall_clock.h"

#include <gtest/gtest.h>

#include <ctime>

#include "platform/device/zone_guard.h"

namespace slugger {
namespace {

TEST(WallClockTest, FixedClockStandsStillExceptForAdvance) {
  // POSIX offsets count westward, so "JST-9" is nine hours ahead of UTC and midnight UTC reads
  // 09:00.
  testing_support::ZoneGuard zone("JST-9");
  WallClock clock;
  clock.SetFixed(DateTime::Local(2000, 1, 1, 16, 32));
  EXPECT_EQ(clock.Now().ToIso8601(), "2000-01-01T16:32:00");
  EXPECT_EQ(clock.Now().GetKind(), DateTime::Kind::Local);
  // Advance takes minutes: 16:32 plus 90 is 18:02, and 0.5 adds 30 seconds.
  clock.Advance(90);
  clock.Advance(0.5);
  EXPECT_EQ(clock.Now().ToIso8601(), "2000-01-01T18:02:30");
  EXPECT_EQ(clock.Now(), clock.Now());
  clock.SetFixed(DateTime::Utc(2000, 1, 1, 0, 0));  // a UTC moment shows as local wall time
  EXPECT_EQ(clock.Now().ToIso8601(), "2000-01-01T09:00:00");
}

TEST(WallClockTest, LiveClockFollowsTheSystemClockPlusTheAdvance) {
  testing_support::ZoneGuard zone("JST-9");
  WallClock clock;
  DateTime system = DateTime(DateTime::UNIX_EPOCH_TICKS + int64_t{std::time(nullptr)} * DateTime::TICKS_PER_SECOND,
                             DateTime::Kind::Utc)
                        .ToLocal();
  // The tolerance covers the whole-second reading of std::time and the time passing between the
  // two reads.
  EXPECT_NEAR(clock.Now().SecondsSince(system), 0.0, 2.0);
  clock.Advance(24 * 60);
  EXPECT_NEAR(clock.Now().SecondsSince(system), 86400.0, 2.0);
}

}  // namespace
}  // namespace slugger
