// TuningValues: the one table of the fourteen tuning values the feel of the game rests on (the ball's
// physics, the power, what each level asks for and what upgrades cost). Each value lives in the preference store
// as a float under the name of its ValueType member; every reader goes through Stored(), so a reader with
// no stored key and the tuning panel's reset use the same default. The panel's rows (ValueItem) read and
// write the values here; the game and the screens read them without knowing the panel.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace slugger {

class TuningValues {
 public:
  enum class ValueType {
    BallMass = 0,
    Gravity = 1,
    ThrowSpeed = 2,
    ForwardForce = 3,
    ForwardForceOffset = 4,
    UpForce = 5,
    UpForceOffset = 6,
    POWER = 7,
    Lvl_B = 8,
    Lvl_R = 9,
    Lvl_W = 10,
    Coin_B = 11,
    Coin_R = 12,
    Coin_W = 13,
  };
  static constexpr int VALUE_TYPE_COUNT = 14;

  // The defaults, indexed by ValueType.
  static constexpr std::array<float, VALUE_TYPE_COUNT> DefaultValue = {
      1.0f, -20.0f, 24.0f, 16.0f, 0.45f, 1100.0f, 35.0f, 0.0f, 400.0f, 50.0f, 2.0f, 100.0f, 20.0f, 1.1f};

  // The preference keys, which are also the member names content uses, indexed by ValueType.
  static constexpr std::array<std::string_view, VALUE_TYPE_COUNT> KEYS = {
      "BallMass", "Gravity",       "ThrowSpeed", "ForwardForce", "ForwardForceOffset",
      "UpForce",  "UpForceOffset", "POWER",      "Lvl_B",        "Lvl_R",
      "Lvl_W",    "Coin_B",        "Coin_R",     "Coin_W"};

  // The preference key of a value: its member's name exactly ("BallMass", "POWER", "Lvl_B" ...); empty for
  // a value outside the table.
  static std::string_view KeyOf(ValueType type);
  static float DefaultOf(ValueType type);
  // The stored tuning value, or its default when the key is absent or the value makes no sense (not a
  // number, infinite, a mass of zero or less); the latter is logged.
  static float Stored(ValueType type);
  // "F2": a value with two decimals and a point, whatever the device's locale, as the panel and the logs
  // show it.
  static std::string TwoDecimals(float value);
  // Stores a value under its key; nothing for a value outside the table.
  static void Store(ValueType type, float value);
};

}  // namespace slugger
