/*
 * Does exact decimal arithmetic on a 64-bit count of units and a scale. Parse and Times both build
 * their result through FromUnits, which keeps the scale within 0 to MAX_SCALE. Checked built-ins
 * catch overflow, so the result is then empty instead of wrapped.
 */
#include "native/decimal.h"

namespace slugger {
namespace {

// The exponent must not exceed 18: 10^18 fits in int64_t and 10^19 does not. MAX_SCALE keeps it in
// range.
constexpr int64_t PowerOfTen(int exponent) {
  int64_t value = 1;
  for (int i = 0; i < exponent; ++i) value *= 10;
  return value;
}

}  // namespace

std::optional<Decimal> Decimal::FromUnits(int64_t units, int scale) {
  if (scale < 0 || scale > MAX_SCALE) return std::nullopt;
  Decimal value;
  value._units = units;
  value._scale = scale;
  return value;
}

std::optional<Decimal> Decimal::Parse(std::string_view text) {
  size_t i = 0;
  bool negative = false;
  if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
    negative = text[0] == '-';
    i = 1;
  }
  int64_t units = 0;
  int scale = 0;
  bool digits = false;
  bool point = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '.' && !point) {
      point = true;
      continue;
    }
    if (c < '0' || c > '9') return std::nullopt;
    // Trailing zeros count as well: "2.50" becomes 250 units at scale 2, and a nineteenth digit
    // after the point is refused even when it is zero.
    if (point && ++scale > MAX_SCALE) return std::nullopt;
    digits = true;
    // Accumulated as a negative number, whose range holds every positive one too.
    if (__builtin_mul_overflow(units, int64_t{10}, &units) || __builtin_sub_overflow(units, int64_t{c - '0'}, &units)) {
      return std::nullopt;
    }
  }
  if (!digits) return std::nullopt;
  // INT64_MIN has no positive counterpart in int64_t, so "9223372036854775808" is refused here
  // while "-9223372036854775808" parses.
  if (!negative && units == INT64_MIN) return std::nullopt;
  return FromUnits(negative ? units : -units, scale);
}

std::optional<Decimal> Decimal::Times(int64_t factor) const {
  int64_t product = 0;
  if (__builtin_mul_overflow(_units, factor, &product)) return std::nullopt;
  return FromUnits(product, _scale);
}

float Decimal::ToFloat() const {
  if (_scale == 0) return static_cast<float>(_units);
  return static_cast<float>(static_cast<double>(_units) / static_cast<double>(PowerOfTen(_scale)));
}

std::string Decimal::ToString() const {
  // Negating in unsigned arithmetic gives the right magnitude for INT64_MIN too, where a signed
  // negation would overflow.
  const uint64_t magnitude = _units < 0 ? 0 - static_cast<uint64_t>(_units) : static_cast<uint64_t>(_units);
  std::string digits = std::to_string(magnitude);
  const size_t scale = static_cast<size_t>(_scale);
  // Pads until one digit stands before the point: 5 units at scale 2 become "005", which is
  // written as "0.05".
  if (digits.size() <= scale) digits = std::string(scale + 1 - digits.size(), '0') + digits;
  std::string out = _units < 0 ? "-" : "";
  out.append(digits, 0, digits.size() - scale);
  if (scale > 0) out.append(".").append(digits, digits.size() - scale, scale);
  return out;
}

}  // namespace slugger
