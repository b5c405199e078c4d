/*
 * Checks how the last reward time travels to and from the preference store as text under one key.
 * Tests write through the setter or put raw text straight into the store, then read back through
 * CommonDefine. Text that can't be read gives the current time, so the fixture fixes the device
 * clock to make comparisons with Now() exact.
 */
#include "core/common_define.h"

#include <gtest/gtest.h>

#include "platform/device/device.h"
#include "platform/device/zone_guard.h"
#include "platform/log/log.h"
#include "platform/prefs/prefs.h"
#include "support/test_services.h"

namespace slugger {
namespace {

class CommonDefineTest : public ::testing::Test {
 protected:
  CommonDefineTest() { _device.Clock().SetFixed(DateTime::Local(2024, 5, 6, 13, 4, 5)); }

  // Must stay above the two references: members are initialised in declaration order, and both are
  // taken from it.
  TestServices _services;
  PrefStore& _store = _services.Store();
  Device& _device = _services.GetDevice();
};

TEST_F(CommonDefineTest, NeverStoredReadsAsNow) {
  EXPECT_EQ(CommonDefine::LastRewardDateTime(), _device.Clock().Now());
  _store.SetString("Key_next_date_reward", "");
  EXPECT_EQ(CommonDefine::LastRewardDateTime(), _device.Clock().Now());
}

TEST_F(CommonDefineTest, StoredAsTheGeneralDateTimeTextAndReadBack) {
  struct Case {
    DateTime moment;
    const char* text;
  };
  // Hour 0 is written as 12 AM, hour 12 stays 12 PM and hour 16 becomes 4 PM; minutes and seconds
  // keep two digits.
  const Case cases[] = {
      {DateTime::Local(2024, 1, 2, 16, 5, 9), "1/2/2024 4:05:09 PM"},
      {DateTime::Local(2023, 12, 31, 0, 0, 0), "12/31/2023 12:00:00 AM"},
      {DateTime::Local(2000, 2, 29, 12, 30, 59), "2/29/2000 12:30:59 PM"},
      {DateTime::Local(2000, 1, 1, 11, 59, 0), "1/1/2000 11:59:00 AM"},
  };
  for (const Case& c : cases) {
    CommonDefine::SetLastRewardDateTime(c.moment);
    EXPECT_EQ(_store.GetString("Key_next_date_reward"), c.text);
    const DateTime read = CommonDefine::LastRewardDateTime();
    EXPECT_EQ(read, c.moment) << c.text;
    EXPECT_EQ(read.GetKind(), DateTime::Kind::Local);
  }
}

TEST_F(CommonDefineTest, AUtcMomentIsStoredAsItsLocalTime) {
  // POSIX zone texts count west as positive, so local time is 10 - (-2) = 12, noon.
  testing_support::ZoneGuard zone("UTC-2");  // two hours east of UTC
  CommonDefine::SetLastRewardDateTime(DateTime::Utc(2024, 1, 2, 10, 0, 0));
  EXPECT_EQ(_store.GetString("Key_next_date_reward"), "1/2/2024 12:00:00 PM");
}

TEST_F(CommonDefineTest, TextThatIsNoDateTimeIsLoggedAndReadsAsNow) {
  for (const char* text : {"soon", "2/30/2024 1:00:00 PM", "1/2/2024 13:00:00 PM", "1/2/2024 4:05:09",
                           "1/2/2024 4:05:09 PMx", "2024-01-02T16:05:09"}) {
    _store.SetString("Key_next_date_reward", text);
    // A new capture for each text keeps an earlier text's log line from satisfying the check.
    Log::Capture log;
    EXPECT_EQ(CommonDefine::LastRewardDateTime(), _device.Clock().Now()) << text;
    EXPECT_TRUE(log.Contains("Key_next_date_reward")) << text;
  }
}

}  // namespace
}  // namespace slugger
