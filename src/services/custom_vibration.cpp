/*
 * Turns a feedback type into a strength and a duration for the device's rumble; the player's
 * vibration setting is read on each call, so a change applies from the next one.
 */
#include "services/custom_vibration.h"

#include "core/user_data.h"
#include "platform/device/haptics.h"

namespace slugger {

CustomVibration::Feel CustomVibration::FeelOf(EVibrationType type) {
  switch (type) {
    case EVibrationType::VibrateSuperLight_Peek: return {0.15f, 15};
    case EVibrationType::VibrateLight_Pop: return {0.45f, 40};
    case EVibrationType::VibrateLightLong_Cancelled: return {0.3f, 150};
    case EVibrationType::Success: return {0.6f, 120};
    case EVibrationType::Failed: return {0.9f, 300};
    case EVibrationType::Warning: return {0.75f, 200};
    // Shares the weakest, 10 ms feel with values outside the enum, which also reach the final
    // return.
    case EVibrationType::Selection: break;
  }
  return {0.1f, 10};
}

void CustomVibration::Do(EVibrationType type, bool /*fallback*/) {
  if (!UserData::IsVibrate()) return;
  const Feel feel = FeelOf(type);
  Haptics::Rumble(feel.strength, feel.milliseconds);
}

void CustomVibration::Vibrate() {
  if (!UserData::IsVibrate()) return;
  Haptics::Rumble(PLAIN_VIBRATION.strength, PLAIN_VIBRATION.milliseconds);
}

}  // namespace slugger
