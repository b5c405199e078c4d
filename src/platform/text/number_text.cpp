#include "platform/text/number_text.h"

#include <cmath>
#include <limits>

#include <double-conversion/double-conversion.h>
#include <fast_float/fast_float.h>

namespace slugger {
namespace {

using double_conversion::DoubleToStringConverter;

// The longest digit run a double's exact value can need: 309 digits before the point, 1074 after.
constexpr int DIGIT_BUFFER = 1100;

struct Digits {
  char text[DIGIT_BUFFER];
  int length = 0;
  // The value is 0.digits times ten to this power.
  int point = 0;
  bool negative = false;
};

std::string NotFinite(double value) {
  if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
  return value < 0 ? "-inf" : "inf";
}

std::string ExponentText(int exponent) {
  std::string text(1, exponent < 0 ? '-' : '+');
  const std::string digits = std::to_string(exponent < 0 ? -exponent : exponent);
  if (digits.size() < 2) text += '0';
  return text + digits;
}

size_t ScientificLength(const Digits& d, int exponent) {
  return static_cast<size_t>(d.length) + (d.length > 1 ? 1 : 0) + ExponentText(exponent).size() + 1;
}

size_t PlainLength(const Digits& d) {
  if (d.point <= 0) return static_cast<size_t>(2 - d.point + d.length);
  if (d.point < d.length) return static_cast<size_t>(d.length + 1);
  return static_cast<size_t>(d.point);
}

// Plain text of a value whose shortest digits reach the units or beyond: its exact whole value, which
// is what those digits padded with zeros spell wherever a double can tell the two apart.
std::string WholeText(double magnitude) {
  Digits exact;
  DoubleToStringConverter::DoubleToAscii(magnitude, DoubleToStringConverter::FIXED, 0, exact.text, DIGIT_BUFFER,
                                         &exact.negative, &exact.length, &exact.point);
  std::string text(exact.text, static_cast<size_t>(exact.length));
  text.append(static_cast<size_t>(exact.point - exact.length), '0');
  return text;
}

std::string Shortest(double value, DoubleToStringConverter::DtoaMode mode) {
  if (!std::isfinite(value)) return NotFinite(value);
  Digits d;
  DoubleToStringConverter::DoubleToAscii(value, mode, 0, d.text, DIGIT_BUFFER, &d.negative, &d.length, &d.point);
  std::string text = std::signbit(value) ? "-" : "";
  const std::string_view digits(d.text, static_cast<size_t>(d.length));
  const int exponent = d.point - 1;
  if (PlainLength(d) > ScientificLength(d, exponent)) {
    text += digits[0];
    if (d.length > 1) (text += '.') += digits.substr(1);
    return text + 'e' + ExponentText(exponent);
  }
  if (d.point <= 0) return (text += "0.").append(static_cast<size_t>(-d.point), '0') += digits;
  if (d.point < d.length) return ((text += digits.substr(0, static_cast<size_t>(d.point))) += '.') +=
                              digits.substr(static_cast<size_t>(d.point));
  return text + WholeText(std::fabs(value));
}

// The digits of |value| rounded to `decimals` places, halves away from zero, as plain text.
std::string RoundedAway(double magnitude, int decimals) {
  Digits d;
  DoubleToStringConverter::DoubleToAscii(magnitude, DoubleToStringConverter::FIXED, decimals, d.text, DIGIT_BUFFER,
                                         &d.negative, &d.length, &d.point);
  // The digits come without the zeros that lead or trail them: lay them over a field of zeros.
  const int whole = d.point > 0 ? d.point : 1;
  std::string field(static_cast<size_t>(whole + decimals), '0');
  const int first = whole - d.point;
  for (int i = 0; i < d.length; ++i) field[static_cast<size_t>(first + i)] = d.text[i];
  if (decimals > 0) field.insert(static_cast<size_t>(whole), 1, '.');
  return field;
}

}  // namespace

std::string ShortestText(float value) { return Shortest(value, DoubleToStringConverter::SHORTEST_SINGLE); }
std::string ShortestText(double value) { return Shortest(value, DoubleToStringConverter::SHORTEST); }

std::string FixedText(double value, int decimals) {
  if (!std::isfinite(value)) return NotFinite(value);
  const double magnitude = std::fabs(value);
  std::string digits = RoundedAway(magnitude, decimals);
  // A value that lies exactly halfway is one whose double times 2^(decimals + 1) is an odd whole number.
  // One more place spells it exactly, ending in 5: cut that off and the digits rounded down remain; of
  // those and the digits rounded away, the answer is the one ending in an even digit.
  const double scaled = std::ldexp(magnitude, decimals + 1);
  if (scaled == std::floor(scaled) && std::fmod(scaled, 2.0) == 1.0 && (digits.back() - '0') % 2 == 1) {
    digits = RoundedAway(magnitude, decimals + 1);
    digits.pop_back();
    if (digits.back() == '.') digits.pop_back();
  }
  return (std::signbit(value) ? "-" : "") + digits;
}

std::optional<double> ReadDecimal(std::string_view text) {
  double value = 0.0;
  const char* end = text.data() + text.size();
  const fast_float::from_chars_result result = fast_float::from_chars(text.data(), end, value);
  if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
  // The reader saturates at infinity and zero; a number that only got there by leaving the range of a
  // double is refused, as a number beyond any stored value's reach.
  const bool spelledInfinite = text.find_first_of("iI") != std::string_view::npos;
  if (std::isinf(value) && !spelledInfinite) return std::nullopt;
  if (value == 0.0 && text.find_first_of("123456789") < text.find_first_of("eE")) return std::nullopt;
  return value;
}

}  // namespace slugger
