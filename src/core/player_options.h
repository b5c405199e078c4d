// PlayerOptions: the comfort and display choices of this device, beside the player's progress in the
// preference store: the music and effects volumes, reduced motion, larger interface text, battery mode,
// the frame rate, the timing ring at the plate and the swing readout (on unless turned off). They belong
// to the device, not to the progress, so a progress file carried to another device leaves them behind.
//
// Contracts:
// - Getters read the store on every call; setters write the store's memory at once and then raise the
//   option's event with the new value, changed or not.
// - Volumes are fractions from 0 to 1; a value outside (an old or hand-edited store, a caller's slip) is
//   logged and clamped, as are frame-rate choices outside the three.
// - The timing ring, until the player sets it, is on for the first FIRST_TIMING_RING_GAMES games (as the
//   play count tells) and off after; once set, the stored choice holds.
// - The events belong to the installed preference store, as UserData's do.
// Main thread only.
#pragma once

#include <string_view>

#include "platform/event/event.h"

namespace slugger {

class PlayerOptions {
 public:
  PlayerOptions() = delete;

  // How the host paces frames: 30 or 60 frames a second, or as the display refreshes.
  enum class FrameRate { Fps30 = 0, Fps60 = 1, Display = 2 };

  static constexpr std::string_view MUSIC_VOLUME_KEY = "OPTION_MUSIC_VOLUME";
  static constexpr std::string_view EFFECTS_VOLUME_KEY = "OPTION_EFFECTS_VOLUME";
  static constexpr std::string_view REDUCED_MOTION_KEY = "OPTION_REDUCED_MOTION";
  static constexpr std::string_view LARGER_TEXT_KEY = "OPTION_LARGER_TEXT";
  static constexpr std::string_view BATTERY_MODE_KEY = "OPTION_BATTERY_MODE";
  static constexpr std::string_view FRAME_RATE_KEY = "OPTION_FRAME_RATE";
  static constexpr std::string_view TIMING_RING_KEY = "OPTION_TIMING_RING";
  static constexpr std::string_view SWING_READOUT_KEY = "OPTION_SWING_READOUT";

  static constexpr float DEFAULT_VOLUME = 1.0f;
  // The frame rate battery mode holds the game to, whatever the choice.
  static constexpr int BATTERY_FRAME_RATE = 30;
  // The games a fresh player sees the timing ring in before it follows the switch alone.
  static constexpr int FIRST_TIMING_RING_GAMES = 3;

  static float MusicVolume();
  static void SetMusicVolume(float value);
  static float EffectsVolume();
  static void SetEffectsVolume(float value);
  static bool ReducedMotion();
  static void SetReducedMotion(bool value);
  static bool LargerText();
  static void SetLargerText(bool value);
  static bool BatteryMode();
  static void SetBatteryMode(bool value);
  static FrameRate ChosenFrameRate();
  static void SetChosenFrameRate(FrameRate value);
  static bool TimingRing();
  static void SetTimingRing(bool value);
  static bool SwingReadout();
  static void SetSwingReadout(bool value);

  // The frame rate to hold: 30 in battery mode, else the choice's; 0 means as the display refreshes.
  static int TargetFramesPerSecond();

  // The option's name as the store and the script driver spell it ("30", "60", "display").
  static std::string_view FrameRateName(FrameRate value);

  static Sink<float>& OnChangeMusicVolume();
  static Sink<float>& OnChangeEffectsVolume();
  static Sink<bool>& OnChangeReducedMotion();
  static Sink<bool>& OnChangeLargerText();
  static Sink<bool>& OnChangeBatteryMode();
  static Sink<FrameRate>& OnChangeFrameRate();
  static Sink<bool>& OnChangeTimingRing();
  static Sink<bool>& OnChangeSwingReadout();
};

}  // namespace slugger
