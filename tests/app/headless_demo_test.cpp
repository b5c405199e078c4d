// The headless demo that a machine without a display offers: on a fresh install the bot plays its game
// past the first start's privacy dialog without answering it, and the next start with a player asks.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/slugger_process.h"

namespace slugger {
namespace {

using app_testing::AnswersWith;
using app_testing::RunScript;
using app_testing::ScriptRun;
using app_testing::SluggerProcess;
using app_testing::TempDir;
using nlohmann::json;

TEST(HeadlessDemo, AFreshInstallPlaysAGameAndLeavesThePrivacyChoicesUnanswered) {
  TempDir dir;
  SluggerProcess demo({"--headless", "--data-dir", dir.Path().string()}, dir.Path() / "demo-stderr.txt");
  ASSERT_TRUE(demo.Started());
  demo.CloseInput();
  const std::string summary = demo.ReadLine();
  EXPECT_EQ(demo.Wait(), 0) << summary;
  EXPECT_NE(summary.find("the bot played a game of five pitches"), std::string::npos) << summary;
  EXPECT_FALSE(std::filesystem::exists(dir.Path() / "native_consent.json")) << "the native side kept no answer";

  const ScriptRun next = RunScript(dir.Path(),
                                   "find UI/Consent/Frame\n"
                                   "pref get HAVE_GDPR\n"
                                   "calls\n",
                                   {"--native-mode", "manual"});
  const std::vector<json> dialogs = AnswersWith(next, "active");
  const std::vector<json> consent = AnswersWith(next, "key");
  ASSERT_EQ(dialogs.size(), 1u) << next.log;
  ASSERT_EQ(consent.size(), 1u) << next.log;
  EXPECT_TRUE(dialogs[0]["active"]) << "the next start asks again";
  EXPECT_NE(consent[0]["value"], 2) << "no consent was recorded for the player";
  // The answers are kept in a local: a loop over a part of the temporary list would read freed memory.
  const std::vector<json> calls = AnswersWith(next, "calls");
  ASSERT_EQ(calls.size(), 1u) << next.log;
  for (const json& call : calls[0]["calls"]) {
    EXPECT_NE(call["method"], "ReportGDPRAnalytic") << call;
    EXPECT_NE(call["method"], "ReportGDPRAds") << call;
  }
}

// A headless run ends its process without taking the game apart; what it saved must still stand in the
// store's file by itself, with no write-ahead log beside it that a copy of the file would leave behind.
TEST(HeadlessDemo, TheStoreFileAloneHoldsTheSaveOfARunThatEnded) {
  struct Case {
    const char* what;
    std::vector<std::string> args;
    std::string script;  // empty: the demo
  };
  const std::vector<Case> cases = {
      {"the demo", {"--seed", "5"}, ""},
      {"a script", {}, "pref set int KEY_HIGH_SCORE_ALL 321\nquit\n"},
  };
  for (const Case& run : cases) {
    TempDir dir;
    if (run.script.empty()) {
      std::vector<std::string> args = {"--headless", "--data-dir", dir.Path().string()};
      args.insert(args.end(), run.args.begin(), run.args.end());
      SluggerProcess demo(args, dir.Path() / "demo-stderr.txt");
      ASSERT_TRUE(demo.Started());
      demo.CloseInput();
      const std::string summary = demo.ReadLine();
      ASSERT_EQ(demo.Wait(), 0) << summary;
    } else {
      const ScriptRun ran = RunScript(dir.Path(), run.script, run.args);
      ASSERT_EQ(ran.exitStatus, 0) << ran.log;
    }
    for (const char* beside : {"prefs.sqlite3-wal", "prefs.sqlite3-shm", "prefs.sqlite3-journal"}) {
      EXPECT_FALSE(std::filesystem::exists(dir.Path() / beside)) << run.what << " left " << beside;
    }
    TempDir copy;
    std::filesystem::copy_file(dir.Path() / "prefs.sqlite3", copy.Path() / "prefs.sqlite3");
    const ScriptRun next = RunScript(copy.Path(), "pref get KEY_HIGH_SCORE_ALL\n");
    const std::vector<json> best = AnswersWith(next, "value");
    ASSERT_EQ(best.size(), 1u) << run.what << "\n" << next.log;
    EXPECT_GT(best[0]["value"].get<int>(), 0) << run.what << ": " << best[0];
  }
}

}  // namespace
}  // namespace slugger
