// The picker as a player uses it, through the real program and its script driver: opened from the title,
// a choice is stored at once, a locked entry shows its level and ignores the tap, a drag of the pages
// centres on the next page and reports it, the arrows reach the special page, the stadium tab shows the
// stadiums' unlock levels, and closing dresses the batter and puts the picker away.
#include <gtest/gtest.h>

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

const std::string PAGES = "UI/Picker/Panel/ScrollView";

TEST(PickerScreen, APlayerChoosesDragsToTheNextPageReachesTheSpecialsAndClosesDressed) {
  TempDir dir;
  // The consent dialog already answered, so nothing covers the title.
  const std::string script =
      "pref set int SHOW_GDPR 1\npref set int HAVE_GDPR 2\n"
      "user set CurrentLevel 13\nuser set CharaUnlockedIndex 12\nuser set StadiumUnlockedIndex 1\nreload\n"
      "click UI/Title/SkinButton/ButtonSkin\nwait 0.5\n"
      "click SkinItem3\nclick SkinItem20\nstate\n"
      "find " +
      PAGES +
      "/Content/Page2/SkinItem20/LevelText\n"
      // From right to left across the middle row of the page.
      "drag 0.8 0.311 0.2 0.311 0.3\nwait 1\nfind " +
      PAGES +
      "\n"
      "click SkinItem10\n"
      "click Arrows1\nwait 0.5\nclick Arrows1\nwait 0.5\nfind UI/Picker/Panel/TagText\nfind UI/Picker/Panel/Arrows1\n"
      "click TabStadium\nwait 0.1\n"
      "find UI/Picker/Panel/ScrollViewStadium/Content/StadiumItem2/LevelText\n"
      "click ButtonClose\nwait 0.5\nfind UI/Picker\nstate\nlog\n";
  const ScriptRun run = RunScript(dir.Path(), script, {"--native-mode", "manual"});
  ASSERT_EQ(run.exitStatus, 0) << run.log;
  EXPECT_TRUE(AnswersWith(run, "error").empty()) << AnswersWith(run, "error")[0].dump();

  const std::vector<json> states = AnswersWith(run, "user");
  ASSERT_EQ(states.size(), 2u) << run.log;
  EXPECT_EQ(states[0]["user"]["CharaIndex"], 3) << "stored at once; the locked 20 changed nothing";
  EXPECT_EQ(states[1]["user"]["CharaIndex"], 10);
  EXPECT_EQ(states[1]["batter"]["LastCharaIndex"], 10);

  const std::vector<json> finds = AnswersWith(run, "components");
  ASSERT_EQ(finds.size(), 6u) << run.log;
  EXPECT_EQ(finds[0]["components"]["Label"]["text"], "LV21");
  EXPECT_EQ(finds[1]["components"]["CenterOnChild"]["centeredObject"], PAGES + "/Content/Page1");
  EXPECT_FLOAT_EQ(finds[1]["components"]["ScrollView"]["offset"].get<float>(), -750.0f);
  EXPECT_EQ(finds[2]["components"]["Label"]["key"], "SPECIAL SKIN");
  EXPECT_FALSE(finds[3]["active"].get<bool>()) << "no right arrow on the special page";
  EXPECT_EQ(finds[4]["components"]["Label"]["text"], "LV8");
  EXPECT_FALSE(finds[5]["active"].get<bool>()) << "the picker put itself away";

  const std::vector<json> logs = AnswersWith(run, "log");
  ASSERT_FALSE(logs.empty());
  std::vector<std::string> pages;
  for (const json& line : logs.back()["log"]) {
    const std::string text = line.get<std::string>();
    if (text.rfind("## DragFinished pageIdx: ", 0) == 0) pages.push_back(text.substr(text.size() - 1));
  }
  EXPECT_EQ(pages, (std::vector<std::string>{"1", "2", "3"}));
}

// A quick flick, started anywhere on the pages (here in the gap right of the first page's entries, or
// back from the special page), turns the page whichever way it goes.
TEST(PickerScreen, AQuickFlickAcrossThePagesTurnsThePage) {
  TempDir dir;
  const std::string script =
      "pref set int SHOW_GDPR 1\npref set int HAVE_GDPR 2\nreload\n"
      "click UI/Title/SkinButton/ButtonSkin\nwait 0.5\n"
      "drag 0.85 0.311 0.15 0.311 0.15\nwait 1\nfind " +
      PAGES +
      "\n"
      "drag 0.15 0.311 0.85 0.311 0.15\nwait 1\nfind " +
      PAGES + "\n";
  const ScriptRun run = RunScript(dir.Path(), script, {"--native-mode", "manual"});
  ASSERT_EQ(run.exitStatus, 0) << run.log;
  const std::vector<json> finds = AnswersWith(run, "components");
  ASSERT_EQ(finds.size(), 2u) << run.log;
  const float forth = finds[0]["components"]["ScrollView"]["offset"].get<float>();
  const float back = finds[1]["components"]["ScrollView"]["offset"].get<float>();
  EXPECT_LT(forth, 0.0f) << "the flick left the first page";
  EXPECT_GT(back, forth) << "the flick back turned the page back";
}

}  // namespace
}  // namespace slugger
