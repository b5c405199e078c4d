/*
 * Matches a JSON string against a list of names and gives back its position, or reports the names
 * it accepts.
 */
#include "platform/ui/enum_names.h"

#include <string>

#include <nlohmann/json.hpp>

#include "platform/scene/binder.h"

namespace slugger {

bool ReadEnumName(const nlohmann::json& value, std::initializer_list<std::string_view> names, size_t& index,
                  BindContext& context) {
  if (value.is_string()) {
    const auto& text = value.get_ref<const std::string&>();
    // Counts along with the loop; after a failed match it equals the number of names, so it is an
    // answer only when true is returned.
    index = 0;
    for (const std::string_view name : names) {
      if (name == text) return true;
      ++index;
    }
  }
  std::string expected;
  for (const std::string_view name : names) expected += (expected.empty() ? "\"" : ", \"") + std::string(name) + "\"";
  context.Error("expected one of " + expected);
  return false;
}

}  // namespace slugger
