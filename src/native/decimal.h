// Decimal: an exact decimal number for scores that must not pick up binary rounding: a whole count of
// units of 10^-scale (2.57 is 257 units at scale 2). Arithmetic is exact or reports that it cannot be
// (an empty result on overflow); only ToFloat rounds. Plain value type.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace slugger {

class Decimal {
 public:
  static constexpr int MAX_SCALE = 18;

  constexpr Decimal() = default;
  explicit constexpr Decimal(int64_t whole) : _units(whole) {}

  // `units` x 10^-scale; empty for a scale outside 0..MAX_SCALE.
  static std::optional<Decimal> FromUnits(int64_t units, int scale);
  // "-12.345", "250", "0.5": an optional sign, digits, and an optional point with digits after it (at most
  // MAX_SCALE of them). Empty for anything else or a value that does not fit.
  static std::optional<Decimal> Parse(std::string_view text);

  int64_t Units() const { return _units; }
  int Scale() const { return _scale; }

  // The exact product, at the same scale; empty when it does not fit.
  std::optional<Decimal> Times(int64_t factor) const;
  // The nearest float.
  float ToFloat() const;
  // "2.57", "-0.5", "250".
  std::string ToString() const;

 private:
  int64_t _units = 0;
  int _scale = 0;
};

}  // namespace slugger
