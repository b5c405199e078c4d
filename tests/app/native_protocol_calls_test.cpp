// The native protocol against whole games on the real program: what the script driver's `calls` shows of
// two games (one taking the tripled coins through a video, one taking them plainly) and of the title's
// ranking, share and web buttons is, call by call, a method of the protocol with arguments of its kinds.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "app/slugger_process.h"
#include "native/native_protocol.h"

namespace slugger {
namespace {

using app_testing::AnswersWith;
using app_testing::RunScript;
using app_testing::ScriptRun;
using app_testing::TapAt;
using app_testing::TempDir;
using nlohmann::json;

// The arguments of a recorded call as the protocol writes their kinds.
std::string KindsOf(const json& args) {
  std::string kinds;
  for (const json& arg : args) kinds += arg.is_number_integer() ? 'i' : arg.is_string() ? 's' : '?';
  return kinds;
}

TEST(NativeProtocolCalls, EveryCallOfWholeGamesIsAMethodOfTheProtocolWithItsArguments) {
  TempDir dir;
  const std::string game = "play\nautoplay on 0\nwait 70\n";
  const std::string script = app_testing::ACCEPT_CONSENT + app_testing::NO_POP_UPS + game +
                             "click UI/Results/Panel/ButtonGetCoinX3\nwait 10\n" + game +
                             "click UI/Results/Panel/ButtonGetCoin\nwait 10\n" + TapAt(255, 110) + "wait 1.2\n" +
                             TapAt(255, 10) + "wait 1.2\n" + TapAt(255, -90) + "wait 0.5\ncalls\n";
  const ScriptRun run = RunScript(dir.Path(), script, {"--seed", "7"});
  ASSERT_EQ(run.exitStatus, 0) << run.log;
  for (const json& answer : run.answers) ASSERT_FALSE(answer.contains("error")) << answer;
  const std::vector<json> calls = AnswersWith(run, "calls");
  ASSERT_EQ(calls.size(), 1u);
  std::set<std::string> methods;
  for (const json& call : calls[0]["calls"]) {
    const std::string name = call["method"].get<std::string>();
    const NativeMethod* method = NativeProtocol::FindMethod(name);
    ASSERT_NE(method, nullptr) << name << " is no method of the native protocol";
    EXPECT_EQ(KindsOf(call["args"]), method->kinds) << call;
    methods.insert(name);
  }
  // The script reached what it set out to: the videos, the adverts after games, analytics, the title's links.
  for (const char* expected : {"canShowRewardVideo", "showRewardVideo", "showOptionalAd", "reportToFlurry",
                               "showLeaderBoard", "launchTwitterWithImage", "showCommonWebUSA"}) {
    EXPECT_TRUE(methods.count(expected)) << expected;
  }
}

}  // namespace
}  // namespace slugger
