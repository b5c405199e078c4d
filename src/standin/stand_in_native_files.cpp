#include "standin/stand_in_native_files.h"

#include <system_error>

#include "platform/log/log.h"

namespace slugger {

// Appends to the whole name, so "a.json" becomes "a.json.unreadable". An empty result means the
// file could not be moved.
std::filesystem::path SetFileAside(const std::filesystem::path& file) {
  std::filesystem::path aside = file;
  aside += ".unreadable";
  std::error_code code;
  std::filesystem::rename(file, aside, code);
  return code ? std::filesystem::path() : aside;
}

namespace {

// The absolute form of `path` with its links and ".." resolved (as far as it exists); empty on failure.
std::filesystem::path Resolved(const std::filesystem::path& path) {
  std::error_code code;
  const std::filesystem::path absolute = std::filesystem::absolute(path, code);
  if (code) return {};
  std::filesystem::path resolved = std::filesystem::weakly_canonical(absolute, code);
  if (code) return {};
  // A trailing separator would read as one more, empty, segment.
  return resolved.has_filename() ? resolved : resolved.parent_path();
}

}  // namespace

bool PathLiesInside(const std::filesystem::path& path, const std::filesystem::path& directory) {
  if (path.empty() || directory.empty()) return false;
  const std::filesystem::path inner = Resolved(path);
  const std::filesystem::path outer = Resolved(directory);
  if (inner.empty() || outer.empty()) return false;
  // Compares whole segments, not text: from "/data/a", "/data/a/b" gives "b" and lies inside,
  // while "/data/ab" gives "../ab" and does not. The directory itself gives "." and does not
  // count.
  const std::filesystem::path relative = inner.lexically_relative(outer);
  if (relative.empty() || relative == ".") return false;
  return *relative.begin() != "..";
}

std::optional<nlohmann::json> ReadKeptJson(const std::filesystem::path& file, std::string_view what,
                                           std::string_view consequence) {
  std::error_code code;
  if (!std::filesystem::exists(file, code)) return std::nullopt;
  std::string text;
  std::string error;
  if (!ReadWholeFile(file, text, error)) {
    Log::Error(std::string(what) + ": " + error + "; " + std::string(consequence));
    return std::nullopt;
  }
  // Malformed text yields a discarded value instead of an empty optional. Callers find that it is
  // not an object and set the file aside, whereas a missing or unreadable file is left alone.
  return nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
}

void SetWrongFileAside(const std::filesystem::path& file, std::string_view what, std::string_view kind,
                       std::string_view consequence) {
  const std::filesystem::path aside = SetFileAside(file);
  Log::Error(std::string(what) + ": " + file.string() + " is not a " + std::string(kind) +
             (aside.empty() ? std::string() : " (kept as " + aside.string() + ")") + "; " + std::string(consequence));
}

}  // namespace slugger
