/*
 * Reads by copying the stream buffer into a string, and writes to a sibling file that replaces the
 * target only once complete.
 */
#include "platform/device/whole_file.h"

#include <fstream>
#include <sstream>
#include <system_error>

namespace slugger {

bool ReadWholeFile(const std::filesystem::path& file, std::string& text, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in.is_open()) {
    error = "cannot open " + file.string();
    return false;
  }
  std::ostringstream read;
  read << in.rdbuf();
  // An empty file sets the fail bit on `read`, not on `in`, so it passes here and yields empty
  // text.
  if (in.bad()) {
    error = "cannot read " + file.string();
    return false;
  }
  text = std::move(read).str();
  return true;
}

bool WriteWholeFile(const std::filesystem::path& file, std::string_view text, std::string& error) {
  std::error_code code;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), code);
  std::filesystem::path partial = file;
  // Beside the target, so the rename stays in one directory: a.txt goes through a.txt.partial.
  partial += ".partial";
  {
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    out.flush();
    if (!out) {
      error = "cannot write " + partial.string();
      out.close();
      std::filesystem::remove(partial, code);
      return false;
    }
  }
  std::filesystem::rename(partial, file, code);
  if (code) {
    // The message is built first because `remove` overwrites `code`.
    error = "cannot move " + partial.string() + " to " + file.string() + ": " + code.message();
    std::filesystem::remove(partial, code);
    return false;
  }
  return true;
}

}  // namespace slugger
