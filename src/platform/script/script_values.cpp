#include "platform/script/script_values.h"

#include <charconv>
#include <cmath>

#include "platform/text/number_text.h"

namespace slugger {
namespace {

// Comparing `end` with the end of the text rejects trailing characters such as "12x"; empty text
// and values out of range for T fail through `ec`.
template <class T>
std::optional<T> ParseWhole(std::string_view text) {
  T value{};
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

std::optional<int32_t> ScriptValues::ParseInt(std::string_view text) { return ParseWhole<int32_t>(text); }

std::optional<uint64_t> ScriptValues::ParseCount(std::string_view text) { return ParseWhole<uint64_t>(text); }

std::optional<double> ScriptValues::ParseNumber(std::string_view text) {
  const std::optional<double> value = ReadDecimal(text);
  if (!value || !std::isfinite(*value)) return std::nullopt;
  return value;
}

nlohmann::json ScriptValues::Float(float value) {
  // The shortest text of a float always reads back; a double of it answers what that text says.
  return ReadDecimal(ShortestText(value)).value_or(static_cast<double>(value));
}

}  // namespace slugger
