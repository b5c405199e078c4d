// The consent loop through the real program and the native stand-in: a fresh player finds the dialog
// on the title because the native side asks for it, the answers reach the native side as 1 and 0, the
// dialog stays closed after a reload, the settings entry reopens it on the settings page, and once both
// answers are kept the native side no longer asks.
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
using app_testing::TempDir;
using nlohmann::json;

const std::string DIALOG = "UI/Consent/Frame";

// The consent calls among the game's native calls.
std::vector<std::string> ConsentCalls(const json& calls) {
  std::vector<std::string> found;
  for (const json& call : calls["calls"]) {
    const std::string method = call["method"];
    if (method.starts_with("reportGDPR")) found.push_back(method + call["args"].dump());
  }
  return found;
}

TEST(ConsentDialog, AFreshPlayerAnswersOnTheTitleAndTheNativeSideStopsAsking) {
  TempDir dir;
  const std::string script =
      "wait 0.1\nfind " + DIALOG + "\nfind " + DIALOG + "/Popup0\n" +  //
      "click " + DIALOG + "/Popup0/ButtonNext\nclick " + DIALOG + "/Popup1/ButtonNext\n" + "click " + DIALOG +
      "/Popup2/ButtonSwitchA\nclick " + DIALOG + "/Popup2/ButtonConfirm\n" + "click " + DIALOG +
      "/Popup3/ButtonAccept\ncalls\nfind " + DIALOG + "\n" +
      // A reload and a late request from the native side keep it closed.
      "reload\nnative ShowGDRP\nwait 0.1\nfind " + DIALOG + "\npref get HAVE_GDPR\npref get SHOW_GDPR\n" +
      // The settings entry reopens it on the settings page with both switches on; full consent retires it.
      "click UI/Setting/ButtonSetting\nwait 0.5\nclick UI/Setting/Panel/Frame/ConsentButton\nfind " + DIALOG +
      "/Popup2\nfind " + DIALOG + "/Popup2/ButtonSwitchA/On0\nclick " + DIALOG + "/Popup2/ButtonConfirm\ncalls\n" +
      "find UI/Setting/Panel/Frame/ConsentButton\npref get HAVE_GDPR\n";
  const ScriptRun run = RunScript(dir.Path(), script, {"--native-mode", "manual"});
  ASSERT_EQ(run.exitStatus, 0) << run.log;
  for (const json& answer : run.answers) ASSERT_FALSE(answer.contains("error")) << answer << run.log;
  const std::vector<json> found = AnswersWith(run, "path");
  ASSERT_EQ(found.size(), 7u) << run.log;
  EXPECT_TRUE(found[0]["active"].get<bool>()) << "the native side asked at start-up";
  EXPECT_TRUE(found[1]["active"].get<bool>());
  EXPECT_FALSE(found[2]["active"].get<bool>()) << "closed by the acceptance";
  EXPECT_FALSE(found[3]["active"].get<bool>()) << "still closed after the reload and the late request";
  EXPECT_TRUE(found[4]["active"].get<bool>()) << "the settings page";
  EXPECT_TRUE(found[5]["active"].get<bool>()) << "the analytics switch on again";
  EXPECT_FALSE(found[6]["active"].get<bool>()) << "the entry retires with full consent";
  const std::vector<json> calls = AnswersWith(run, "calls");
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(ConsentCalls(calls[0]), (std::vector<std::string>{"reportGDPRAnalytic[0]", "reportGDPRAds[1]"}));
  EXPECT_EQ(ConsentCalls(calls[1]), (std::vector<std::string>{"reportGDPRAnalytic[1]", "reportGDPRAds[1]"}));
  const std::vector<json> prefs = AnswersWith(run, "key");
  ASSERT_EQ(prefs.size(), 3u);
  EXPECT_EQ(prefs[0]["value"], 1) << "HAVE_GDPR after the partial consent";
  EXPECT_EQ(prefs[1]["value"], 1) << "SHOW_GDPR";
  EXPECT_EQ(prefs[2]["value"], 2) << "HAVE_GDPR after full consent";

  // The game's own record gone, the native side's kept: it no longer asks, so nothing opens the dialog.
  std::filesystem::remove(dir.Path() / "prefs.sqlite3");
  const ScriptRun again = RunScript(dir.Path(), "wait 0.1\nfind " + DIALOG + "\n", {"--native-mode", "manual"});
  ASSERT_EQ(again.exitStatus, 0) << again.log;
  const std::vector<json> later = AnswersWith(again, "path");
  ASSERT_EQ(later.size(), 1u) << again.log;
  EXPECT_FALSE(later[0]["active"].get<bool>()) << again.log;
}

}  // namespace
}  // namespace slugger
