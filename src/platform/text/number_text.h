// Decimal text for numbers, whatever the device's locale or C++ library: the shortest text that reads
// back as the same number ("0.2", "1.2", "0"), text with a fixed count of decimals, and the reader of
// both. Log lines, stored decimals and script answers all write and read numbers this way, so every
// build writes the same bytes for the same value.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace slugger {

// Plain notation where it is no longer than scientific ("100", "0.001"), else scientific with a signed
// exponent of at least two digits ("1e+21", "1e-07"); "nan", "inf" and "-inf" for what is not finite.
std::string ShortestText(float value);
std::string ShortestText(double value);
// The exact value rounded to `decimals` places, halves to the even neighbour ("0.12" for 0.125).
std::string FixedText(double value, int decimals);

// The number that the whole text spells, or empty: an optional '-', digits with an optional point and
// exponent, or "inf", "infinity", "nan" in any case. No leading '+', spaces or hexadecimal, and nothing
// too large for a double or so small that it would read as zero.
std::optional<double> ReadDecimal(std::string_view text);

}  // namespace slugger
