/*
 * Checks the defaults of the player options and how they treat values out of range. The setters
 * and PrefsUtility write to the same store, so the tests use the setters for the normal path and
 * PrefsUtility to plant values that no setter has seen.
 */
#include "core/player_options.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "core/prefs_utility.h"
#include "support/test_services.h"

namespace slugger {
namespace {

class PlayerOptionsTest : public ::testing::Test {
 protected:
  TestServices _services;
};

TEST_F(PlayerOptionsTest, FreshDeviceHasFullVolumesSixtyFramesTheReadoutAndNoComfortOptions) {
  EXPECT_FLOAT_EQ(PlayerOptions::MusicVolume(), 1.0f);
  EXPECT_FLOAT_EQ(PlayerOptions::EffectsVolume(), 1.0f);
  EXPECT_FALSE(PlayerOptions::ReducedMotion());
  EXPECT_FALSE(PlayerOptions::LargerText());
  EXPECT_FALSE(PlayerOptions::BatteryMode());
  EXPECT_TRUE(PlayerOptions::SwingReadout());
  EXPECT_EQ(PlayerOptions::ChosenFrameRate(), PlayerOptions::FrameRate::Fps60);
  EXPECT_EQ(PlayerOptions::TargetFramesPerSecond(), 60);
}

TEST_F(PlayerOptionsTest, VolumesOutsideZeroToOneAreClampedWhetherWrittenOrFoundInTheStore) {
  struct Case {
    float written;
    float read;
  };
  // NaN fails every comparison, so a plain clamp could let it through; it has to read as 0.
  const std::vector<Case> cases = {{0.5f, 0.5f}, {0.0f, 0.0f}, {1.0f, 1.0f}, {1.7f, 1.0f}, {-0.2f, 0.0f},
                                   {std::numeric_limits<float>::quiet_NaN(), 0.0f}};
  for (const Case& c : cases) {
    // Lies outside 0 to 1, so a listener that is not called fails the check. The event must carry
    // the clamped volume, not the one passed in: 1.7 is raised as 1.
    float raised = -1.0f;
    const ScopedSubscription listening =
        PlayerOptions::OnChangeMusicVolume().Listen([&raised](float value) { raised = value; });
    PlayerOptions::SetMusicVolume(c.written);
    EXPECT_FLOAT_EQ(PlayerOptions::MusicVolume(), c.read) << c.written;
    EXPECT_FLOAT_EQ(raised, c.read) << c.written;
    // Goes round the setter, so this volume can only be clamped on reading.
    PrefsUtility::SaveFloat(PlayerOptions::EFFECTS_VOLUME_KEY, c.written);
    EXPECT_FLOAT_EQ(PlayerOptions::EffectsVolume(), c.read) << c.written;
  }
}

TEST_F(PlayerOptionsTest, BatteryModeHoldsThirtyWhateverTheChoiceAndABadStoredChoiceReadsSixty) {
  struct Case {
    PlayerOptions::FrameRate choice;
    int plain;
  };
  for (const Case& c : {Case{PlayerOptions::FrameRate::Fps30, 30}, Case{PlayerOptions::FrameRate::Fps60, 60},
                        Case{PlayerOptions::FrameRate::Display, 0}}) {
    PlayerOptions::SetChosenFrameRate(c.choice);
    // The previous pass left battery mode on, which would hide the plain rate.
    PlayerOptions::SetBatteryMode(false);
    EXPECT_EQ(PlayerOptions::TargetFramesPerSecond(), c.plain);
    PlayerOptions::SetBatteryMode(true);
    EXPECT_EQ(PlayerOptions::TargetFramesPerSecond(), PlayerOptions::BATTERY_FRAME_RATE);
  }
  // 7 matches no choice. Battery mode is still on from the loop, so the check asks for the choice
  // itself and not for the target rate, which would be the battery one.
  PrefsUtility::SaveInt(PlayerOptions::FRAME_RATE_KEY, 7);
  EXPECT_EQ(PlayerOptions::ChosenFrameRate(), PlayerOptions::FrameRate::Fps60);
}

}  // namespace
}  // namespace slugger
