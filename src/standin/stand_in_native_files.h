// The file work of the native stand-in: whole files (platform/device/whole_file.h), an unreadable file
// set aside before a fresh one replaces it (so nothing a player kept is destroyed), and whether a path lies inside
// a directory once links and ".." are resolved.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/device/whole_file.h"

namespace slugger {

// Renames an unreadable `file` to "<file>.unreadable" (replacing an older one there) and returns the new
// path; empty when the rename failed.
std::filesystem::path SetFileAside(const std::filesystem::path& file);

// A kept JSON file of the side, read whole. Nothing when there is no such file, or when it cannot be read
// (logged as "<what>: <why>; <consequence>"). A text that is not JSON reads as a discarded value.
std::optional<nlohmann::json> ReadKeptJson(const std::filesystem::path& file, std::string_view what,
                                           std::string_view consequence);

// Sets a kept file that does not hold what it should aside (SetFileAside) and logs
// "<what>: <file> is not a <kind> (kept as <aside>); <consequence>".
void SetWrongFileAside(const std::filesystem::path& file, std::string_view what, std::string_view kind,
                       std::string_view consequence);

// Whether `path` names something inside `directory` (not the directory itself), after both are made
// absolute and their links and ".." segments resolved. False when either is empty.
bool PathLiesInside(const std::filesystem::path& path, const std::filesystem::path& directory);

}  // namespace slugger
