// The native side through the script driver, end to end on the real binary: `calls` shows what the game
// asked of the native side, `native` delivers callbacks (an unknown one is an error that changes
// nothing), and `native-mode` switches how the desktop side answers.
#include <gtest/gtest.h>

#include "slugger_process.h"

namespace slugger {
namespace {

using app_testing::RunScript;
using app_testing::TempDir;
using nlohmann::json;

TEST(NativeScriptHooks, CallsShowTheAdvertSceneAndTakeTheRecord) {
  TempDir dir;
  const auto run = RunScript(dir.Path(), "frames 2\ncalls\ncalls\n", {"--native-mode", "manual"});
  ASSERT_EQ(run.exitStatus, 0) << run.log;
  ASSERT_EQ(run.answers.size(), 2u) << run.log;
  const json& calls = run.answers[0]["calls"];
  ASSERT_FALSE(calls.empty());
  // Every scene load and the start-up tell the native side the advert scene of "Game".
  for (const json& call : calls) EXPECT_EQ(call, json({{"method", "updateAd"}, {"args", {1}}}));
  EXPECT_EQ(run.answers[1], json({{"calls", json::array()}}));
}

TEST(NativeScriptHooks, CallbacksReachTheAdvertManagerAndUnknownOnesAreErrors) {
  TempDir dir;
  const auto run = RunScript(dir.Path(),
                             "native-mode manual\n"
                             "native OnInitNative true\n"
                             "native FinishedPlayingMovieAd true\n"
                             "native NoSuchCallback\n"
                             "native-mode sideways\n"
                             "log\n");
  EXPECT_NE(run.exitStatus, 0) << "the failed lines fail the run";
  ASSERT_EQ(run.answers.size(), 3u) << run.log;
  EXPECT_EQ(run.answers[0]["line"], 4);
  EXPECT_EQ(run.answers[1]["line"], 5);
  EXPECT_NE(run.answers[1]["error"].get<std::string>().find("native-mode auto|manual|panels"), std::string::npos);
  const json& log = run.answers[2]["log"];
  const auto logged = [&log](const std::string& text) {
    for (const json& line : log) {
      if (line.get<std::string>().find(text) != std::string::npos) return true;
    }
    return false;
  };
  EXPECT_TRUE(logged("OnInitNative : True"));
  EXPECT_TRUE(logged("with no rewarded video asked for: ignored"));
  EXPECT_TRUE(logged("native callback NoSuchCallback to \"NativeManager\""));
}

}  // namespace
}  // namespace slugger
