// The vibration hook without a controller: every pulse is recorded (clamped), none is felt.
#include "platform/device/haptics.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace slugger {
namespace {

TEST(HapticsTest, PulsesAreRecordedClampedAndNoneIsFeltWithoutAController) {
  Haptics::Record outer;
  {
    Haptics::Record inner;
    EXPECT_EQ(Haptics::Rumble(0.5f, 40), 0);  // no controller layer in a headless run
    EXPECT_EQ(inner.Pulses(), (std::vector<Haptics::Pulse>{{0.5f, 40}}));
  }
  Haptics::Rumble(3.0f, 10);
  Haptics::Rumble(-1.0f, 10);
  Haptics::Rumble(std::numeric_limits<float>::quiet_NaN(), 10);
  Haptics::Rumble(1.0f, 0);  // asks for nothing
  EXPECT_EQ(outer.Pulses(), (std::vector<Haptics::Pulse>{{0.5f, 40}, {1.0f, 10}, {0.0f, 10}, {0.0f, 10}}));
}

}  // namespace
}  // namespace slugger
