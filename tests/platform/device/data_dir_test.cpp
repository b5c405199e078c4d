/*
 * Checks how ResolveDataDir picks and creates the directory for saved data. The environment is set
 * up per case by EnvGuard, and the scratch directory keeps the real home untouched. A given
 * override comes first, then XDG_DATA_HOME if it is an absolute path, then a folder under HOME.
 */
#include "platform/device/data_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>

#include "platform/log/log.h"
#include "support/scratch_dir.h"

namespace slugger {
namespace {

namespace fs = std::filesystem;

// Sets or clears one environment variable for the test, restoring it afterwards.
class EnvGuard {
 public:
  // A null value unsets the variable, which differs from setting it to an empty string. The old
  // value is copied because setenv may invalidate the pointer from getenv.
  EnvGuard(const char* name, const char* value) : _name(name) {
    if (const char* previous = std::getenv(name)) _previous = previous;
    if (value) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  ~EnvGuard() {
    if (_previous) {
      setenv(_name, _previous->c_str(), 1);
    } else {
      unsetenv(_name);
    }
  }

 private:
  // Kept as a pointer, so the name must outlive the guard; string literals do.
  const char* _name;
  std::optional<std::string> _previous;
};

TEST(DataDirTest, ChoosesOverrideThenXdgThenHomeAndCreatesIt) {
  testing_support::ScratchDir scratch;
  const std::string home = (scratch / "home").string();
  const std::string xdg = (scratch / "xdg").string();
  struct Case {
    const char* name;
    std::string overrideDir;
    std::optional<std::string> xdg;
    fs::path expected;
  };
  const Case cases[] = {
      {"override wins", (scratch / "chosen").string(), xdg, scratch / "chosen"},
      {"xdg", "", xdg, scratch / "xdg/skyline-slugger"},
      {"xdg unset", "", std::nullopt, scratch / "home/.local/share/skyline-slugger"},
      {"xdg empty", "", std::string(), scratch / "home/.local/share/skyline-slugger"},
      {"xdg relative is ignored", "", std::string("relative/dir"), scratch / "home/.local/share/skyline-slugger"},
  };
  for (const Case& c : cases) {
    EnvGuard homeGuard("HOME", home.c_str());
    // Keeps "unset" (nullopt) and "set but empty" as two separate cases; both fall through to
    // HOME.
    EnvGuard xdgGuard("XDG_DATA_HOME", c.xdg ? c.xdg->c_str() : nullptr);
    Log::Capture capture;
    fs::path dir = ResolveDataDir(c.overrideDir);
    EXPECT_EQ(dir, c.expected) << c.name;
    EXPECT_TRUE(fs::is_directory(dir)) << c.name;
    // The last two cases find their directory already made by the one before, and that too must
    // pass without a log line.
    EXPECT_TRUE(capture.Lines().empty()) << c.name;
  }
}

TEST(DataDirTest, DirectoryThatCannotBeMadeIsAnError) {
  testing_support::ScratchDir scratch;
  // A plain file stands where a parent directory is needed, so creation must fail. The wanted path
  // is still returned, and the failure shows in the log.
  std::ofstream(scratch / "file") << "in the way";
  Log::Capture capture;
  fs::path dir = ResolveDataDir((scratch / "file/sub").string());
  EXPECT_EQ(dir, scratch / "file/sub");
  EXPECT_TRUE(capture.Contains("cannot be created"));
  EXPECT_TRUE(capture.Contains(dir.string()));
}

}  // namespace
}  // namespace slugger
