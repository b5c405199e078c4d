// Whole files read and written in one piece: a write goes through a temporary file renamed into place, so
// a crash mid-write leaves the previous file, never half of one.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace slugger {

// The whole text of `file`; false with `error` saying why when it cannot be read.
bool ReadWholeFile(const std::filesystem::path& file, std::string& text, std::string& error);

// Writes `text` as the whole of `file` (its directory is created when missing); false with `error` set,
// and the previous file untouched, when it cannot be written.
bool WriteWholeFile(const std::filesystem::path& file, std::string_view text, std::string& error);

}  // namespace slugger
