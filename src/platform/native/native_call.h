// The values that cross the call bridge: an argument of a native call (a 32-bit integer or a text), a
// call the game made (for the record the script driver reads), and a callback from the native side to
// a method of a named object, which always carries one text (empty when the method takes none).
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace slugger {

using NativeArg = std::variant<int32_t, std::string>;
using NativeArgs = std::vector<NativeArg>;

struct NativeCall {
  std::string className;
  std::string method;
  NativeArgs args;

  // {"method": "showOptionalAd", "args": [1]}
  nlohmann::json ToJson() const;
  bool operator==(const NativeCall&) const = default;
};

struct NativeMessage {
  std::string objectName;
  std::string method;
  std::string argument;

  bool operator==(const NativeMessage&) const = default;
};

// The argument as a log line shows it: integers as digits, texts quoted.
std::string DescribeNativeArg(const NativeArg& arg);

}  // namespace slugger
