// Haptic requests: gated by the player's vibration setting, each one a single pulse of its type's feel.
#include "services/custom_vibration.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/user_data.h"
#include "platform/device/haptics.h"
#include "platform/prefs/pref_store.h"
#include "platform/prefs/prefs.h"
#include "support/test_services.h"

namespace slugger {
namespace {

using Type = CustomVibration::EVibrationType;

// Kept by hand: a new type is tested only once it is added here too.
constexpr Type ALL_TYPES[] = {Type::VibrateSuperLight_Peek,
                              Type::VibrateLight_Pop,
                              Type::VibrateLightLong_Cancelled,
                              Type::Success,
                              Type::Failed,
                              Type::Warning,
                              Type::Selection};

// Members are built in order of declaration, so the services must stay above the reference to
// their store.
class CustomVibrationTest : public ::testing::Test {
 protected:
  TestServices _services;
  PrefStore& _store = _services.Store();
  Haptics::Record _record;
};

TEST_F(CustomVibrationTest, EveryRequestIsOnePulseOfItsFeelWhileVibrationIsOn) {
  ASSERT_TRUE(UserData::IsVibrate());  // a fresh install vibrates
  std::vector<Haptics::Pulse> expected;
  for (Type type : ALL_TYPES) {
    // The fallback flag must make no difference: seven types with two flags each, plus the plain
    // vibration below, make 15 pulses in order.
    for (bool fallback : {false, true}) {
      CustomVibration::Do(type, fallback);
      const CustomVibration::Feel feel = CustomVibration::FeelOf(type);
      expected.push_back({feel.strength, feel.milliseconds});
    }
  }
  CustomVibration::Vibrate();
  expected.push_back({CustomVibration::PLAIN_VIBRATION.strength, CustomVibration::PLAIN_VIBRATION.milliseconds});
  EXPECT_EQ(_record.Pulses(), expected);
  for (const Haptics::Pulse& pulse : _record.Pulses()) {
    EXPECT_GT(pulse.strength, 0.0f);
    EXPECT_LE(pulse.strength, 1.0f);
    EXPECT_GT(pulse.milliseconds, 0);
  }
}

TEST_F(CustomVibrationTest, NothingIsFeltWhileVibrationIsOff) {
  UserData::SetIsVibrate(false);
  // The fallback is asked for here, which shows that it does not get round the setting either.
  for (Type type : ALL_TYPES) CustomVibration::Do(type, true);
  CustomVibration::Vibrate();
  EXPECT_TRUE(_record.Pulses().empty());

  UserData::SetIsVibrate(true);
  CustomVibration::Do(CustomVibration::BALL_HIT, false);
  // The setting is read at each request: the one made after it is on again is felt, and the eight
  // made while it was off are not kept for later.
  EXPECT_EQ(_record.Pulses().size(), 1u);
}

}  // namespace
}  // namespace slugger
