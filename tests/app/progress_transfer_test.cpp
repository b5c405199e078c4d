// Carrying progress through the real program: export on one device, import on another after the question,
// the answer no changing nothing, the import kept across a restart, this device's own settings left alone,
// and every kind of file that cannot be taken refused with nothing changed.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/slugger_process.h"
#include "services/progress_file.h"

namespace slugger {
namespace {

using app_testing::AnswersWith;
using app_testing::RunScript;
using app_testing::ScriptRun;
using app_testing::TempDir;
using nlohmann::json;

// Binary mode keeps the bytes exactly as exported, since the checksum is taken over bytes. A file
// that cannot be opened reads as an empty string.
std::string ReadText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The temporary stream closes at the end of the statement, so the text is on disk before a script
// run looks for it.
void WriteText(const std::filesystem::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary) << text;
}

// The body with its checksum line, as a writer of the format closes it.
std::string Sealed(const std::string& body) {
  // Eight hex digits and the terminating null. The zero padding keeps the width fixed: a sum of
  // 0x1a is written as 0000001a.
  char sum[9];
  std::snprintf(sum, sizeof sum, "%08x", ProgressFile::Crc32(body));
  return body + "crc32 " + sum + "\n";
}

const std::string USER = "user set CurrentLevel 9\nuser set Coins 4321\nuser set HighScore 765\n";

TEST(ProgressTransfer, ExportedProgressIsImportedOnAnotherDeviceAfterAYes) {
  TempDir from;
  TempDir to;
  // Muted here only, so that the importing device's IsMute, still false at the end, shows the
  // switch was not carried over.
  const ScriptRun exported = RunScript(from.Path(), USER + "user set IsMute true\nprogress-export\n");
  ASSERT_EQ(exported.exitStatus, 0) << exported.log;
  const std::filesystem::path file = from.Path() / "slugger-progress.txt";
  ASSERT_TRUE(std::filesystem::exists(file));
  std::filesystem::copy_file(file, to.Path() / "slugger-progress.txt");

  const std::string script =
      "user set Coins 12\nprogress-import\nprogress-answer no\nstate\n"  // declined: nothing changes
      "progress-import\nprogress-answer yes\nprogress-answer yes\n";     // accepted; a second answer has no question
  // The exit status is not asserted, because the last answer is meant to end in an error.
  const ScriptRun run = RunScript(to.Path(), script);
  const std::vector<json> offers = AnswersWith(run, "offer");
  ASSERT_EQ(offers.size(), 2u) << run.log;
  EXPECT_EQ(offers[0]["offer"], (json{{"level", 9}, {"coins", 4321}, {"best", 765}}));
  EXPECT_EQ(offers[0]["current"], (json{{"level", 1}, {"coins", 12}, {"best", 0}}));
  const std::vector<json> states = AnswersWith(run, "user");
  ASSERT_EQ(states.size(), 1u);
  EXPECT_EQ(states[0]["user"]["Coins"], 12) << "the answer no changed nothing";
  // One entry for the no and one for the yes; the second yes answers with an error instead.
  const std::vector<json> imported = AnswersWith(run, "imported");
  ASSERT_EQ(imported.size(), 2u);
  EXPECT_FALSE(imported[0]["imported"].get<bool>());
  EXPECT_TRUE(imported[1]["imported"].get<bool>());
  EXPECT_NE(run.answers.back().value("error", "").find("no import is asking"), std::string::npos) << run.answers.back();

  // Kept across a restart; the sound switch is this device's and stayed as it was.
  const ScriptRun later = RunScript(to.Path(), "state\n");
  ASSERT_EQ(later.exitStatus, 0) << later.log;
  const json user = AnswersWith(later, "user").at(0)["user"];
  EXPECT_EQ(user["CurrentLevel"], 9);
  EXPECT_EQ(user["Coins"], 4321);
  EXPECT_EQ(user["HighScore"], 765);
  EXPECT_EQ(user["IsMute"], false);
}

TEST(ProgressTransfer, FilesThatCannotBeTakenAreRefusedAndNothingChanges) {
  TempDir dir;
  const ScriptRun exported = RunScript(dir.Path(), USER + "progress-export\n");
  ASSERT_EQ(exported.exitStatus, 0) << exported.log;
  const std::string good = ReadText(dir.Path() / "slugger-progress.txt");
  // Cut just before the checksum line, keeping the newline in front of it, so an edited body can
  // go straight to Sealed.
  const std::string body = good.substr(0, good.rfind("crc32 "));

  struct Case {
    std::string name;
    std::string text;  // empty: no file at all
    std::string refused;
  };
  std::string damaged = good;
  // 4321 becomes 5321, still a plausible number, under the old checksum line. The position found
  // in body holds in good too, as body is its beginning.
  damaged[body.find("4321")] = '5';
  std::string outOfRange = body;
  // Old and new text are both 11 characters long. Sealed gives this body a matching checksum
  // later, so the refusal comes from the level and not from damage.
  outOfRange.replace(outOfRange.find("KEY_LEVEL 9"), 11, "KEY_LEVEL 0");
  std::string newer = body;
  // Overwrites the first 18 characters, the length of the new text, and leaves the rest in place.
  newer.replace(0, 18, "slugger-progress 7");
  // The order matters: answers are matched to cases by position, and the checks on refused[3] and
  // refused[4] mean the newer and out-of-range files.
  const std::vector<Case> cases = {
      {"missing.txt", "", "unreadable"},
      {"foreign.txt", "PNG\x89 not ours\n", "foreign"},
      {"damaged.txt", damaged, "damaged"},
      {"newer.txt", Sealed(newer), "newer"},
      {"range.txt", Sealed(outOfRange), "out-of-range"},
  };
  std::string script = "user set Coins 50\n";
  for (const Case& c : cases) {
    if (!c.text.empty()) WriteText(dir.Path() / c.name, c.text);
    script += "progress-import " + (dir.Path() / c.name).string() + "\n";
  }
  // After five refusals no question should be open, so even a yes must leave the progress alone.
  script += "progress-answer yes\nstate\n";
  const ScriptRun run = RunScript(dir.Path(), script);
  const std::vector<json> refused = AnswersWith(run, "refused");
  ASSERT_EQ(refused.size(), cases.size()) << run.log;
  for (size_t i = 0; i < cases.size(); ++i) {
    EXPECT_EQ(refused[i]["refused"], cases[i].refused) << refused[i];
    EXPECT_NE(refused[i]["why"].get<std::string>().find(cases[i].name), std::string::npos) << refused[i];
  }
  EXPECT_NE(refused[4]["why"].get<std::string>().find("KEY_LEVEL is 0"), std::string::npos) << refused[4];
  EXPECT_NE(refused[3]["why"].get<std::string>().find("newer version"), std::string::npos) << refused[3];
  // Level 9 was stored by the exporting run in this same directory. Coins were then set to 50, so
  // taking in a file would show as 4321 or 5321.
  const json user = AnswersWith(run, "user").at(0)["user"];
  EXPECT_EQ(user["Coins"], 50);
  EXPECT_EQ(user["CurrentLevel"], 9);
}

TEST(ProgressTransfer, NothingIsCarriedInWhileAGameIsOn) {
  TempDir dir;
  // The export comes first so that there is a file to import, and the consent dialog is accepted
  // before play.
  const ScriptRun run = RunScript(
      dir.Path(), "progress-export\nclick UI/Consent/Frame/Popup0/ButtonAccept\nplay\nwait 0.5\nprogress-import\n");
  ASSERT_FALSE(run.answers.empty()) << run.log;
  EXPECT_NE(run.answers.back().value("error", "").find("a game is on"), std::string::npos) << run.answers.back();
}

}  // namespace
}  // namespace slugger
