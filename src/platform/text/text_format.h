// FormatText: fills the numbered placeholders of the system's own format texts ("{0}M", "+{0}",
// "PlayerLV_{0}", "{0}.{1}") with the texts given, so every caller reads a format string as it stands.
// "{{" and "}}" stand for single braces. A placeholder with no text for its number, or anything else in
// braces, is left as it stands and logged: a wrong format shows in the text and in the log, never crashes.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace slugger {

std::string FormatText(std::string_view format, std::initializer_list<std::string_view> args);
// The same, into `out` (its old text dropped, its room kept), for texts built again and again.
void FormatTextInto(std::string& out, std::string_view format, std::initializer_list<std::string_view> args);

// The common case of one whole number: FormatText(format, {std::to_string(value)}).
std::string FormatText(std::string_view format, int value);

}  // namespace slugger
