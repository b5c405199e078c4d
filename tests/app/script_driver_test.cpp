// The script driver: how it splits lines, and end to end through the real binary with a fresh data
// directory (fresh-install values, values surviving a restart, errors that name their line and fail the
// run, a reload that keeps the run-wide objects).
#include "app/script_driver.h"

#include <gtest/gtest.h>

#include <sstream>

#include "platform/script/script_values.h"
#include "slugger_process.h"

namespace slugger {
namespace {

using app_testing::RunScript;
using app_testing::TempDir;
using nlohmann::json;

// Blank and comment lines split successfully into an empty list; a missing value is kept for lines
// that cannot be split.
TEST(ScriptDriverSplitWords, SplitsQuotesAndComments) {
  struct Case {
    std::string line;
    std::vector<std::string> words;
  };
  // Inside quotes a backslash makes the next character literal, so \"hi\" keeps its quotes and \\o
  // becomes \o. A pair of quotes with nothing between them is still a word, so the line that sets
  // K to "" has five words, not four.
  const std::vector<Case> cases = {
      {"", {}},
      {"   \t ", {}},
      {"# a comment", {}},
      {"  # indented comment with \"quote", {}},
      {"wait 1.5", {"wait", "1.5"}},
      {"\tpref  get\tKEY ", {"pref", "get", "KEY"}},
      {"pref set string NAME \"two words\"", {"pref", "set", "string", "NAME", "two words"}},
      {R"(pref set string K "say \"hi\" \\o/")", {"pref", "set", "string", "K", R"(say "hi" \o/)"}},
      {"pref set string K \"\"", {"pref", "set", "string", "K", ""}},
      {"find a#b", {"find", "a#b"}},  // '#' opens a comment only as the first word
      {"log # not a comment here", {"log", "#", "not", "a", "comment", "here"}},
  };
  for (const Case& c : cases) {
    std::string error;
    const auto words = ScriptDriver::SplitWords(c.line, error);
    ASSERT_TRUE(words.has_value()) << c.line << ": " << error;
    EXPECT_EQ(*words, c.words) << c.line;
  }
}

TEST(ScriptDriverSplitWords, RejectsUnclosedAndRunOnQuotes) {
  // The first quote is never closed and the second has b right behind its closing quote. The third
  // line reads quote, backslash, quote: the escaped quote is text, so the word is still open at
  // the end.
  for (const std::string line : {"pref set string K \"open", "pref set string K \"a\"b", "\"\\\""}) {
    std::string error;
    EXPECT_FALSE(ScriptDriver::SplitWords(line, error).has_value()) << line;
    EXPECT_FALSE(error.empty()) << line;
  }
}

TEST(ScriptDriverParse, NumbersAreWholeWordsAndFinite) {
  EXPECT_EQ(ScriptValues::ParseInt("-42"), -42);
  // 2147483647 is the largest 32-bit int; one more is refused rather than wrapped to a negative
  // value, and 42x is refused whole rather than read as 42.
  EXPECT_EQ(ScriptValues::ParseInt("2147483647"), 2147483647);
  EXPECT_FALSE(ScriptValues::ParseInt("2147483648"));
  EXPECT_FALSE(ScriptValues::ParseInt("42x"));
  EXPECT_FALSE(ScriptValues::ParseInt(""));
  EXPECT_EQ(ScriptValues::ParseCount("600"), 600u);
  EXPECT_FALSE(ScriptValues::ParseCount("-1"));
  EXPECT_EQ(ScriptValues::ParseNumber("1.5416667"), 1.5416667);
  EXPECT_EQ(ScriptValues::ParseNumber("-30"), -30.0);
  // 1e999 lies beyond the range of a double and is refused instead of becoming infinity; 1,5 is
  // refused instead of being cut to 1.
  for (const char* bad : {"nan", "inf", "1e999", "1,5", "one"}) EXPECT_FALSE(ScriptValues::ParseNumber(bad)) << bad;
}

TEST(ScriptDriverLines, AnswersUnknownAndMalformedLinesWithTheirNumberAndGoesOn) {
  ScriptRegistry registry;
  // The handler receives the words after the command's name, so a bare ping answers 0 and ping a b
  // answers 2.
  registry.AddCommand("ping", "ping", [](const ScriptRegistry::Words& words) {
    return ScriptAnswer::Json({{"pong", words.size()}});
  });
  // The return type is spelled out because a lambda that only throws would otherwise be deduced to
  // return void.
  registry.AddCommand("boom", "boom",
                      [](const ScriptRegistry::Words&) -> ScriptAnswer { throw std::runtime_error("exploded"); });
  std::ostringstream out;
  ScriptDriver driver(registry, out);
  for (const char* line : {"ping", "# comment", "", "bogus 1", "ping \"open", "boom", "ping a b"}) driver.RunLine(line);

  std::vector<json> answers;
  std::istringstream lines(out.str());
  for (std::string line; std::getline(lines, line);) answers.push_back(json::parse(line));
  ASSERT_EQ(answers.size(), 5u) << out.str();
  EXPECT_EQ(answers[0], json({{"pong", 0}}));
  EXPECT_EQ(answers[1]["line"], 4);
  EXPECT_NE(answers[1]["error"].get<std::string>().find("bogus"), std::string::npos);
  EXPECT_EQ(answers[2]["line"], 5);
  EXPECT_EQ(answers[3]["line"], 6);
  EXPECT_NE(answers[3]["error"].get<std::string>().find("exploded"), std::string::npos);
  EXPECT_EQ(answers[4], json({{"pong", 2}}));
  // The failure stays set although the last line succeeded.
  EXPECT_TRUE(driver.Failed());
}

// --- end to end, through the binary ---

TEST(ScriptDriverEndToEnd, StateOnAnEmptyDataDirShowsTheFreshInstall) {
  TempDir dir;
  const auto run = RunScript(dir.Path(), "state\n");
  ASSERT_EQ(run.exitStatus, 0) << run.log;
  // The streamed front() is evaluated only when the assertion fails, so it never runs on an empty
  // vector.
  ASSERT_TRUE(run.badLines.empty()) << run.badLines.front();
  ASSERT_EQ(run.answers.size(), 1u) << run.log;
  const json& state = run.answers[0];
  EXPECT_EQ(state["scene"], "Game");
  EXPECT_TRUE(state["frame"].is_number_unsigned());
  const json& user = state["user"];
  EXPECT_EQ(user["CurrentLevel"], 1);
  EXPECT_EQ(user["Coins"], 0);
  for (const char* level : {"PowerLevel", "EnergyLevel", "OfflineLevel"}) EXPECT_EQ(user[level], 1) << level;
  for (const char* price : {"PowerPrice", "EnergyPrice", "OfflinePrice"}) EXPECT_EQ(user[price], 100) << price;
  EXPECT_EQ(user["FreeUpMainButtonIndex"], -1);
  EXPECT_EQ(user["IsMuteBGM"], true);
  EXPECT_EQ(user["IsMute"], false);
  EXPECT_EQ(user["IsVibrate"], true);
  EXPECT_EQ(user["TimeOfPushedHouseAdButton"], "2000-01-01T16:32:00");
  EXPECT_TRUE(state.contains("run"));
  EXPECT_TRUE(state.contains("cache"));
}

TEST(ScriptDriverEndToEnd, ValuesSavedOnPauseAndQuitSurviveARestart) {
  TempDir dir;
  // The state after quit is there to be skipped: an answer to it would show that the script ran
  // on.
  const auto first = RunScript(dir.Path(), "pref set int KEY_COINS 42\npause\nquit\nstate\n");
  ASSERT_EQ(first.exitStatus, 0) << first.log;
  EXPECT_TRUE(first.answers.empty()) << "nothing runs after quit: " << first.answers.front();

  // This is a second run on the same directory, so 42 can reach it only through what the first one
  // stored. It is checked both as the player's Coins and as the raw preference.
  const auto second = RunScript(dir.Path(), "state\npref get KEY_COINS\n");
  ASSERT_EQ(second.exitStatus, 0) << second.log;
  ASSERT_EQ(second.answers.size(), 2u) << second.log;
  EXPECT_EQ(second.answers[0]["user"]["Coins"], 42);
  EXPECT_EQ(second.answers[1], json({{"key", "KEY_COINS"}, {"type", "int"}, {"value", 42}}));
}

TEST(ScriptDriverEndToEnd, AMalformedLineIsAnsweredWithItsNumberAndFailsTheRunAfterItEnds) {
  TempDir dir;
  const auto run = RunScript(dir.Path(), "# start\nframes 2\nframes two\nteleport home\nstate\n");
  EXPECT_NE(run.exitStatus, 0);
  ASSERT_EQ(run.answers.size(), 3u) << run.log;
  EXPECT_EQ(run.answers[0]["line"], 3);
  EXPECT_TRUE(run.answers[0]["error"].is_string());
  EXPECT_EQ(run.answers[1]["line"], 4);
  // The script ran on to its end: two frames ran before the last line.
  EXPECT_GE(run.answers[2]["frame"].get<int>(), 2);
  EXPECT_NE(run.log.find("script line 3"), std::string::npos) << run.log;
}

TEST(ScriptDriverEndToEnd, ReloadKeepsTheRunWideObjects) {
  TempDir dir;
  // The frame count runs on across the reload: one frame before the first command, three from
  // frames 3 and one from the reload make the 5 expected below.
  const auto run = RunScript(dir.Path(),
                             "frames 3\nfind MainManager\nreload\nfind MainManager\nfind "
                             "MainManager/SceneNavigator\nstate\nlog\n");
  ASSERT_EQ(run.exitStatus, 0) << run.log;
  ASSERT_EQ(run.answers.size(), 5u) << run.log;
  for (int i : {0, 1}) {
    EXPECT_EQ(run.answers[i]["path"], "MainManager");
    EXPECT_EQ(run.answers[i]["active"], true);
    EXPECT_TRUE(run.answers[i]["components"].contains("MainManager")) << run.answers[i];
  }
  EXPECT_EQ(run.answers[2]["active"], true);
  EXPECT_EQ(run.answers[3]["scene"], "Game");
  // The scene's first frame ran before the first command, and the reload ran the new scene's first frame
  // before answering.
  EXPECT_EQ(run.answers[3]["frame"], 5);
  for (const json& line : run.answers[4]["log"]) {
    EXPECT_EQ(line.get<std::string>().find("singleton"), std::string::npos) << line;
  }
}

}  // namespace
}  // namespace slugger
