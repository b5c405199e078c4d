// CustomVibration: the haptic feedback the game asks for at notable moments (a hit, the end of a game,
// coins). Nothing is felt unless the player's vibration setting, UserData::IsVibrate, allows it; when it does, the
// device's haptics play the pulse (a connected gamepad rumbles on the desktop; otherwise nothing is felt).
//
// How each type feels (strength of the motors, length):
//   VibrateSuperLight_Peek      0.15, 15 ms    a barely-there tap
//   VibrateLight_Pop            0.45, 40 ms    a short, crisp knock
//   VibrateLightLong_Cancelled  0.30, 150 ms   a soft, drawn-out buzz
//   Success                     0.60, 120 ms   a firm confirmation
//   Failed                      0.90, 300 ms   a heavy, long shake
//   Warning                     0.75, 200 ms   a strong nudge
//   Selection                   0.10, 10 ms    the lightest tick, fine for rapid repeats
// Vibrate(): the plain vibration, 0.80 for 400 ms, as long as a phone's default buzz.
//
// The moments whose type is this class's choice use the constants below: the bat meeting the ball knocks
// (VibrateLight_Pop), each step of the coin counter ticks (Selection, light enough to repeat every frame),
// and a coin reward starting buzzes softly while the coins pour in (VibrateLightLong_Cancelled).
//
// `fallback` asks for the plain vibration where a platform cannot play graded feedback; a gamepad always
// takes a graded strength, so on the desktop it selects nothing. Main thread only.
#pragma once

namespace slugger {

class CustomVibration {
 public:
  CustomVibration() = delete;

  enum class EVibrationType {
    VibrateSuperLight_Peek = 0,
    VibrateLight_Pop = 1,
    VibrateLightLong_Cancelled = 2,
    Success = 3,
    Failed = 4,
    Warning = 5,
    Selection = 6,
  };

  static constexpr EVibrationType BALL_HIT = EVibrationType::VibrateLight_Pop;
  static constexpr EVibrationType COIN_COUNT_UP = EVibrationType::Selection;
  static constexpr EVibrationType COIN_REWARD = EVibrationType::VibrateLightLong_Cancelled;

  struct Feel {
    float strength;
    int milliseconds;
  };
  static constexpr Feel PLAIN_VIBRATION{0.8f, 400};

  // The feel of a type (the table above); a value outside the enum feels like Selection.
  static Feel FeelOf(EVibrationType type);

  // One feedback request; nothing happens while vibration is off.
  static void Do(EVibrationType type, bool fallback);
  // One plain vibration when vibration is on.
  static void Vibrate();
};

}  // namespace slugger
