// Reading a widget enum from content by its member name ("ShrinkContent", "Radial360" ...).
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace slugger {

class BindContext;

// The position of the text `value` among `names` (the enum's members in declaration order); false, with a
// content error listing the names, for anything else.
bool ReadEnumName(const nlohmann::json& value, std::initializer_list<std::string_view> names, size_t& index,
                  BindContext& context);

}  // namespace slugger
