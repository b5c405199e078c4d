// The desktop lifecycle of the real binary: SIGTERM and SIGINT quit through the engine, which saves the
// player data, whether the script is waiting for its next line or running frames; a quit or a pause
// leaves on the device the moment the offline earnings count from, even when the process is killed
// right after the pause; and without a display the windowed game says so plainly and points at
// --headless instead of crashing.
#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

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

// What the title offers for the time away when the game next starts on this data directory: the
// headline's text ("+60"), or "" when no offer shows.
std::string OfferOnTheNextStart(const std::filesystem::path& dataDir) {
  const std::string popUp = "UI/Offline/Cointainer";
  const app_testing::ScriptRun run =
      app_testing::RunScript(dataDir, "wait 0.5\nfind " + popUp + "\nfind " + popUp + "/Panel/ListLabelNormal0\n",
                             {"--native-mode", "manual"});
  EXPECT_EQ(run.exitStatus, 0) << run.log;
  const std::vector<nlohmann::json> found = app_testing::AnswersWith(run, "path");
  if (found.size() != 2 || found[0]["active"] != true) return "";
  return found[1]["components"]["Label"]["text"].get<std::string>();
}

// The first run moves the device clock back, so the real clock of the next run lies that far ahead of
// what the first saw: the next start pays from whichever moment the first left on the device. At
// offline level 1, 30 minutes pay 60 coins; from a pause 200 minutes back they would pay the cap, 360.
TEST(DesktopLifecycle, TheNextStartPaysForTheTimeSinceTheGameWasLastLeft) {
  struct Case {
    const char* what;
    const char* script;
    std::string offer;
  };
  const Case cases[] = {
      {"quit 170 minutes after the last pause",
       "clock advance -200\nwait 0.2\npause\nresume\nclock advance 170\nwait 0.2\n", "+60"},
      {"a first run that quits without ever pausing", "clock advance -30\nwait 0.2\n", "+60"},
      {"a quit that comes 10 minutes before the next start", "clock advance -10\nwait 0.2\n", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    const app_testing::ScriptRun first = app_testing::RunScript(dir.Path(), c.script);
    ASSERT_EQ(first.exitStatus, 0) << first.log;
    EXPECT_EQ(OfferOnTheNextStart(dir.Path()), c.offer);
  }
}

TEST(DesktopLifecycle, WhatAPauseWroteSurvivesAKillAfterIt) {
  TempDir dir;
  const auto errFile = dir.Path() / "stderr.txt";
  {
    SluggerProcess process({"--headless", "--data-dir", dir.Path().string(), "--script", "-"}, errFile);
    ASSERT_TRUE(process.Started());
    process.Write("clock advance -30\nwait 0.2\npause\nstate\n");
    ASSERT_FALSE(process.ReadLine().empty()) << ReadFile(errFile);
    kill(process.Pid(), SIGKILL);
    EXPECT_EQ(process.Wait(), -1) << "killed, so nothing ran after the pause";
  }
  EXPECT_EQ(OfferOnTheNextStart(dir.Path()), "+60");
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
