// The headless demo that a machine without a display offers: on a fresh install the bot plays its game
// past the first start's privacy dialog without answering it, and the next start with a player asks.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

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
  const std::vector<json> calls = AnswersWith(next, "calls");
  ASSERT_EQ(dialogs.size(), 1u) << next.log;
  ASSERT_EQ(consent.size(), 1u) << next.log;
  ASSERT_EQ(calls.size(), 1u) << next.log;
  EXPECT_TRUE(dialogs[0]["active"]) << "the next start asks again";
  EXPECT_NE(consent[0]["value"], 2) << "no consent was recorded for the player";
  for (const json& call : calls[0]["calls"]) {
    EXPECT_NE(call["method"], "ReportGDPRAnalytic") << call;
    EXPECT_NE(call["method"], "ReportGDPRAds") << call;
  }
}

}  // namespace
}  // namespace slugger
