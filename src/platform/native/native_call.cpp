/*
 * Renders native call values as JSON and as log text.
 */
#include "platform/native/native_call.h"

#include <nlohmann/json.hpp>

namespace slugger {

nlohmann::json NativeCall::ToJson() const {
  nlohmann::json list = nlohmann::json::array();
  for (const NativeArg& arg : args) {
    // Each argument keeps its kind: an integer becomes a JSON number, a text a JSON string.
    std::visit([&list](const auto& value) { list.push_back(value); }, arg);
  }
  return {{"method", method}, {"args", std::move(list)}};
}

std::string DescribeNativeArg(const NativeArg& arg) {
  if (const int32_t* number = std::get_if<int32_t>(&arg)) return std::to_string(*number);
  // Dumping as JSON adds quotes and escapes inner ones.
  return nlohmann::json(std::get<std::string>(arg)).dump();
}

}  // namespace slugger
