// ScriptValues: the readers of command arguments and the number forms of answers, shared by every
// module's script commands. Each reader gives an empty optional for text that is not wholly a number of
// its kind (no sign for counts, finite values only).
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

namespace slugger {

class ScriptValues {
 public:
  ScriptValues() = delete;

  static std::optional<int32_t> ParseInt(std::string_view text);
  static std::optional<uint64_t> ParseCount(std::string_view text);
  static std::optional<double> ParseNumber(std::string_view text);
  // A float answered as the shortest decimal that reads back as the same float, so 0.4f answers 0.4.
  static nlohmann::json Float(float value);
};

}  // namespace slugger
