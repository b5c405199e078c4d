// The title through the real program and its script driver: `play` and `click ButtonPlay` both go the
// Play button's way, `play` says why when there is nothing to press, and a player who has reached a new
// pitcher sees the announcement before the game starts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/slugger_process.h"

namespace slugger {
namespace {

using app_testing::RunScript;
using app_testing::TempDir;
using nlohmann::json;

std::string ErrorOf(const json& answer) { return answer.contains("error") ? answer["error"].get<std::string>() : ""; }

TEST(TitleScreen, PlayPressesTheTitlesPlayButtonAndSaysWhyWhenThereIsNone) {
  TempDir dir;
  // The first start's privacy dialog covers the title: Play is refused until the player answers.
  const auto run = RunScript(dir.Path(), "wait 0.1\nplay\nwait 0.1\nstate\n" + app_testing::ACCEPT_CONSENT +
                                             "play\nwait 0.1\nstate\nfind UI/Title\nplay\n");
  ASSERT_EQ(run.answers.size(), 5u) << run.log;
  EXPECT_NE(ErrorOf(run.answers[0]).find("covered by \"UI/Consent/Frame/"), std::string::npos) << run.answers[0].dump();
  EXPECT_EQ(run.answers[1]["game"]["State"], "Waiting");
  EXPECT_EQ(run.answers[2]["game"]["State"], "Playing");
  EXPECT_TRUE(run.answers[3].contains("error")) << "the title is gone once Play was pressed";
  EXPECT_NE(ErrorOf(run.answers[4]).find("no title"), std::string::npos) << run.answers[4].dump();
  EXPECT_NE(ErrorOf(run.answers[4]).find("Playing"), std::string::npos) << "it names the game's state";
}

TEST(TitleScreen, ClickingButtonPlayStartsTheGameAsPlayDoes) {
  TempDir dir;
  const auto run = RunScript(dir.Path(), "wait 0.1\nclick ButtonPlay\nwait 0.1\nstate\n");
  ASSERT_EQ(run.answers.size(), 1u) << run.log;
  EXPECT_EQ(run.answers[0]["game"]["State"], "Playing");
}

TEST(TitleScreen, ANewPitcherIsAnnouncedBeforeItsFirstGame) {
  TempDir dir;
  const auto run = RunScript(dir.Path(),
                             "user set CurrentLevel 4\nreload\nplay\nwait 0.4\nplay\nwait 0.1\nstate\n"
                             "find UI/NewEnemy/ChildObject\nwait 4.2\nstate\nfind UI/NewEnemy\n"
                             "reload\nwait 0.1\nplay\nwait 0.1\nstate\n");
  ASSERT_EQ(run.answers.size(), 6u) << run.log;
  EXPECT_NE(ErrorOf(run.answers[0]).find("hidden"), std::string::npos) << run.answers[0].dump();
  EXPECT_EQ(run.answers[1]["game"]["State"], "Waiting") << "the announcement runs first";
  EXPECT_EQ(run.answers[1]["user"]["NewEnemyIndex"], 2);
  EXPECT_EQ(run.answers[2]["active"], true);
  EXPECT_EQ(run.answers[3]["game"]["State"], "Playing");
  EXPECT_TRUE(run.answers[4].contains("error")) << "the announcement is gone after it";
  EXPECT_EQ(run.answers[5]["game"]["State"], "Playing") << "pitcher 2 is announced once: the next title plays at once";
}

}  // namespace
}  // namespace slugger
