/*
 * Reads and writes the device's options in the preference store and tells listeners about each
 * change. A setter stores the value first and raises the signal second, so a handler that calls
 * the getter already sees the new value. Getters supply a default when the key is absent and
 * replace out-of-range volumes and frame-rate choices. The signals live in the store's run state,
 * since the class itself has no instances.
 */
#include "core/player_options.h"

#include <string>

#include "core/prefs_utility.h"
#include "core/user_data.h"
#include "platform/log/log.h"
#include "platform/prefs/prefs.h"
#include "platform/text/number_text.h"

namespace slugger {
namespace {

struct OptionsState {
  Signal<float> onChangeMusicVolume;
  Signal<float> onChangeEffectsVolume;
  Signal<bool> onChangeReducedMotion;
  Signal<bool> onChangeLargerText;
  Signal<bool> onChangeBatteryMode;
  Signal<PlayerOptions::FrameRate> onChangeFrameRate;
  Signal<bool> onChangeTimingRing;
  Signal<bool> onChangeSwingReadout;
};

// Looked up on each call rather than held in a static, so the signals are those of the store
// installed at that moment.
OptionsState& State() { return Prefs::Store().RunState<OptionsState>(); }

float CheckedVolume(std::string_view key, float value) {
  // Both ends are allowed. Outside them 1.7 becomes 1 and -0.2 becomes 0; NaN fails this test and
  // the next comparison, so it lands on 0.
  if (value >= 0.0f && value <= 1.0f) return value;
  const float clamped = value > 1.0f ? 1.0f : 0.0f;  // NaN reads as silence
  Log::Warning("PlayerOptions: " + std::string(key) + " " + FixedText(value, 3) + " is outside 0..1; " +
               FixedText(clamped, 0) + " is used");
  return clamped;
}

float ReadVolume(std::string_view key) {
  // The corrected value is not written back, so a bad stored volume is logged on every read until
  // a setter replaces it.
  return CheckedVolume(key, PrefsUtility::LoadFloat(key, PlayerOptions::DEFAULT_VOLUME));
}

void WriteVolume(std::string_view key, float value, Signal<float>& changed) {
  // The clamped value is what gets both saved and raised, so listeners never receive a volume
  // outside the range.
  const float checked = CheckedVolume(key, value);
  PrefsUtility::SaveFloat(key, checked);
  changed.Raise(checked);
}

void WriteBool(std::string_view key, bool value, Signal<bool>& changed) {
  PrefsUtility::SaveBool(key, value);
  changed.Raise(value);
}

}  // namespace

float PlayerOptions::MusicVolume() { return ReadVolume(MUSIC_VOLUME_KEY); }
void PlayerOptions::SetMusicVolume(float value) { WriteVolume(MUSIC_VOLUME_KEY, value, State().onChangeMusicVolume); }
float PlayerOptions::EffectsVolume() { return ReadVolume(EFFECTS_VOLUME_KEY); }
void PlayerOptions::SetEffectsVolume(float value) {
  WriteVolume(EFFECTS_VOLUME_KEY, value, State().onChangeEffectsVolume);
}

bool PlayerOptions::ReducedMotion() { return PrefsUtility::LoadBool(REDUCED_MOTION_KEY, false); }
void PlayerOptions::SetReducedMotion(bool value) {
  WriteBool(REDUCED_MOTION_KEY, value, State().onChangeReducedMotion);
}
bool PlayerOptions::LargerText() { return PrefsUtility::LoadBool(LARGER_TEXT_KEY, false); }
void PlayerOptions::SetLargerText(bool value) { WriteBool(LARGER_TEXT_KEY, value, State().onChangeLargerText); }
bool PlayerOptions::BatteryMode() { return PrefsUtility::LoadBool(BATTERY_MODE_KEY, false); }
void PlayerOptions::SetBatteryMode(bool value) { WriteBool(BATTERY_MODE_KEY, value, State().onChangeBatteryMode); }

PlayerOptions::FrameRate PlayerOptions::ChosenFrameRate() {
  const int stored = PrefsUtility::LoadInt(FRAME_RATE_KEY, static_cast<int>(FrameRate::Fps60));
  // Checked before the cast so that an unknown number never becomes a FrameRate. The test relies
  // on the choices being numbered without gaps from Fps30 to Display; a choice added beyond
  // Display must move the upper bound.
  if (stored >= static_cast<int>(FrameRate::Fps30) && stored <= static_cast<int>(FrameRate::Display)) {
    return static_cast<FrameRate>(stored);
  }
  Log::Warning("PlayerOptions: " + std::string(FRAME_RATE_KEY) + " " + std::to_string(stored) +
               " is not a frame-rate choice; 60 is used");
  return FrameRate::Fps60;
}

void PlayerOptions::SetChosenFrameRate(FrameRate value) {
  PrefsUtility::SaveInt(FRAME_RATE_KEY, static_cast<int>(value));
  State().onChangeFrameRate.Raise(value);
}

bool PlayerOptions::TimingRing() {
  // The play count only supplies the default and nothing is stored here: with the key unset,
  // counts 0, 1 and 2 give true and 3 gives false.
  return PrefsUtility::LoadBool(TIMING_RING_KEY, UserData::PlayCount() < FIRST_TIMING_RING_GAMES);
}
void PlayerOptions::SetTimingRing(bool value) { WriteBool(TIMING_RING_KEY, value, State().onChangeTimingRing); }
bool PlayerOptions::SwingReadout() { return PrefsUtility::LoadBool(SWING_READOUT_KEY, true); }
void PlayerOptions::SetSwingReadout(bool value) {
  WriteBool(SWING_READOUT_KEY, value, State().onChangeSwingReadout);
}

int PlayerOptions::TargetFramesPerSecond() {
  // Battery mode wins without touching the stored choice, which applies again once the mode is
  // off. The result depends on two options, so code that follows it has to listen to both
  // OnChangeBatteryMode and OnChangeFrameRate.
  if (BatteryMode()) return BATTERY_FRAME_RATE;
  switch (ChosenFrameRate()) {
    case FrameRate::Fps30: return 30;
    case FrameRate::Fps60: return 60;
    case FrameRate::Display: return 0;
  }
  // Only a value outside the enumeration gets here. Leaving out a default label lets compilers
  // warn when a new choice has no case.
  return 60;
}

// The views point at string literals, so they stay valid for the whole run.
std::string_view PlayerOptions::FrameRateName(FrameRate value) {
  switch (value) {
    case FrameRate::Fps30: return "30";
    case FrameRate::Fps60: return "60";
    case FrameRate::Display: return "display";
  }
  return "60";
}

// Each accessor hands out the same signal that the matching setter raises, as a Sink. A new option
// needs its signal in OptionsState, a setter that raises it and an accessor here.
Sink<float>& PlayerOptions::OnChangeMusicVolume() { return State().onChangeMusicVolume; }
Sink<float>& PlayerOptions::OnChangeEffectsVolume() { return State().onChangeEffectsVolume; }
Sink<bool>& PlayerOptions::OnChangeReducedMotion() { return State().onChangeReducedMotion; }
Sink<bool>& PlayerOptions::OnChangeLargerText() { return State().onChangeLargerText; }
Sink<bool>& PlayerOptions::OnChangeBatteryMode() { return State().onChangeBatteryMode; }
Sink<PlayerOptions::FrameRate>& PlayerOptions::OnChangeFrameRate() { return State().onChangeFrameRate; }
Sink<bool>& PlayerOptions::OnChangeTimingRing() { return State().onChangeTimingRing; }
Sink<bool>& PlayerOptions::OnChangeSwingReadout() { return State().onChangeSwingReadout; }

}  // namespace slugger
