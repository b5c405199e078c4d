/*
 * Falls through the override, XDG_DATA_HOME, HOME and the account record until one gives a path,
 * then creates that directory with its parents. Failures of the filesystem end up in the log
 * through error codes, not exceptions.
 */
#include "platform/device/data_dir.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>
#include <vector>

#include "platform/log/log.h"

namespace slugger {
namespace {

namespace fs = std::filesystem;

constexpr const char* APP_DIR_NAME = "skyline-slugger";

// Unset and empty variables both give an empty string, so the caller moves on to its next choice
// for either.
std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::string(value) : std::string();
}

std::string AccountHome() {
  long size = sysconf(_SC_GETPW_R_SIZE_MAX);
  // sysconf gives -1 when the system states no size, hence the fixed fallback.
  std::vector<char> buffer(size > 0 ? static_cast<size_t>(size) : 16384);
  passwd entry{};
  passwd* result = nullptr;
  // A user without an account record is no error to getpwuid_r: it returns 0 and leaves result
  // null, so both are tested.
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &result) != 0 || result == nullptr ||
      result->pw_dir == nullptr) {
    return std::string();
  }
  // pw_dir points into buffer, so it is copied into the returned string before buffer is
  // destroyed.
  return result->pw_dir;
}

}  // namespace

fs::path ResolveDataDir(const std::string& overrideDir) {
  fs::path dir;
  if (!overrideDir.empty()) {
    dir = overrideDir;
  } else {
    // The base-directory convention ignores a relative XDG_DATA_HOME: it would depend on where the
    // game happened to be started from.
    fs::path xdg = Env("XDG_DATA_HOME");
    if (!xdg.empty() && xdg.is_absolute()) {
      dir = xdg / APP_DIR_NAME;
    } else {
      std::string home = Env("HOME");
      if (home.empty()) home = AccountHome();
      if (home.empty()) {
        Log::Error(
            "data directory: neither XDG_DATA_HOME nor HOME is set and the account has no home; "
            "nothing will be saved");
        return fs::path();
      }
      dir = fs::path(home) / ".local" / "share" / APP_DIR_NAME;
    }
  }

  std::error_code ec;
  fs::create_directories(dir, ec);
  std::error_code statEc;
  if (ec || !fs::is_directory(dir, statEc)) {
    Log::Error("data directory " + dir.string() +
               " cannot be created: " + (ec ? ec.message() : std::string("a file of that name is in the way")));
  }
  return dir;
}

}  // namespace slugger
