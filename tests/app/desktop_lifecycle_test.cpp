// The desktop lifecycle of the real binary: SIGTERM and SIGINT quit through the engine, which saves the
// player data, whether the script is waiting for its next line or running frames; and without a display
// the windowed game says so plainly and points at --headless instead of crashing.
#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <sstream>

#include "platform/prefs/pref_store.h"
#include "slugger_process.h"

namespace slugger {
namespace {

using app_testing::SluggerProcess;
using app_testing::TempDir;

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

TEST(DesktopLifecycle, AQuitSignalQuitsCleanlyAndSavesThePlayerData) {
  struct Case {
    const char* what;
    int signal;
    const char* signalName;
    const char* after;  // what the script is doing when the signal arrives
  };
  for (const Case& c : {Case{"waiting for its next line", SIGTERM, "SIGTERM", ""},
                        Case{"in a long wait", SIGTERM, "SIGTERM", "wait 100000\n"},
                        Case{"in a long wait", SIGINT, "SIGINT", "wait 100000\n"}}) {
    SCOPED_TRACE(std::string(c.signalName) + " " + c.what);
    TempDir dir;
    const auto errFile = dir.Path() / "stderr.txt";
    SluggerProcess process({"--headless", "--data-dir", dir.Path().string(), "--script", "-"}, errFile);
    ASSERT_TRUE(process.Started());
    // The coins reach the device only through a save; `state` tells us the script got this far.
    process.Write(std::string("pref set int KEY_COINS 7\nstate\n") + c.after);
    ASSERT_FALSE(process.ReadLine().empty()) << ReadFile(errFile);
    kill(process.Pid(), c.signal);
    EXPECT_EQ(process.Wait(), 0) << ReadFile(errFile);

    const std::string log = ReadFile(errFile);
    EXPECT_NE(log.find(std::string("quitting: ") + c.signalName), std::string::npos) << log;
    PrefStore saved(dir.Path() / PrefStore::FILE_NAME);
    EXPECT_EQ(saved.GetInt("KEY_COINS", -1), 7);
  }
}

TEST(DesktopLifecycle, WithoutADisplayTheWindowedGameSaysSoAndPointsAtHeadless) {
  TempDir dir;
  const auto errFile = dir.Path() / "stderr.txt";
  SluggerProcess process({"--data-dir", dir.Path().string()}, errFile, {"DISPLAY", "WAYLAND_DISPLAY"});
  ASSERT_TRUE(process.Started());
  process.CloseInput();
  const int status = process.Wait();
  const std::string message = ReadFile(errFile);
  EXPECT_GT(status, 0) << "a non-zero exit, not a crash: " << message;
  EXPECT_NE(message.find("no display"), std::string::npos) << message;
  EXPECT_NE(message.find("--headless"), std::string::npos) << message;
}

}  // namespace
}  // namespace slugger
