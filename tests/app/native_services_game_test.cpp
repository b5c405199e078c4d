// The game's native services against the desktop's native side, in a whole game as the app wires it
// (headless, answering by itself): consent decides whether analytics reach analytics.jsonl, a rewarded
// video is watched to the end, the optional advert closes on the side's schedule, and a share leaves its
// card in shares/ with its text on the clipboard.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "app/game.h"
#include "core/project_setting.h"
#include "core/user_data.h"
#include "native/ad_manager.h"
#include "native/common_native_manager.h"
#include "native/share_manager.h"
#include "platform/scene/engine.h"
#include "support/scratch_dir.h"

namespace slugger {
namespace {

// Starts a whole game on a scratch folder, calls its managers through their singletons and then
// runs frames so that the desktop's native side can answer. The results are read from outside the
// managers: the files in the folder, the device's clipboard and the events the advert manager
// sends. A missing or empty analytics file reads as no lines, which the check before consent
// relies on, while a line that is not valid JSON throws and fails the test.
std::vector<nlohmann::json> AnalyticsLines(const std::filesystem::path& dir) {
  std::vector<nlohmann::json> lines;
  std::ifstream file(dir / "analytics.jsonl");
  for (std::string line; std::getline(file, line);) lines.push_back(nlohmann::json::parse(line));
  return lines;
}

class NativeServicesGameTest : public ::testing::Test {
 protected:
  NativeServicesGameTest() {
    game.Start();
    Run(2);
  }

  // Static because it runs in the initializer of game, before the fixture's constructor body.
  static Game::Settings SettingsIn(const std::filesystem::path& dir) {
    Game::Settings settings;
    settings.dataDir = dir;
    settings.language = "en";
    return settings;
  }

  void Run(int frames) {
    for (int i = 0; i < frames; ++i) game.Frame();
  }

  // Declared before game, which needs its path, and so destroyed after it: the folder outlasts the
  // game that writes there.
  testing_support::ScratchDir dir;
  Game game{SettingsIn(dir.Path())};
};

TEST_F(NativeServicesGameTest, AnalyticsAreWrittenOnlyWhileConsentIsGiven) {
  CommonNativeManager::Instance()->ReportAnalytic("GamePlayCount");
  EXPECT_TRUE(AnalyticsLines(dir.Path()).empty()) << "no consent answer yet";

  AdManager::Instance()->ReportGDPRAnalytic(1);
  CommonNativeManager::Instance()->ReportAnalytic("GamePlayCount");
  AdManager::Instance()->ReportGDPRAnalytic(0);
  CommonNativeManager::Instance()->ReportAnalytic("FirstPlayCount");

  const std::vector<nlohmann::json> lines = AnalyticsLines(dir.Path());
  // Both lines come from the one report made under consent, which goes to two channels. The report
  // made before the answer is not kept and sent later, and the one after the withdrawal is
  // dropped.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["channel"], "reportToFacebookAnalytic");
  EXPECT_EQ(lines[1]["channel"], "reportToFlurry");
  for (const auto& line : lines) {
    EXPECT_EQ(line["key"], "GamePlayCount");
    EXPECT_TRUE(line["time"].is_string());
  }
}

TEST_F(NativeServicesGameTest, ARewardedVideoIsWatchedAndTheOptionalAdvertClosesOnItsSchedule) {
  std::vector<std::string> outcomes;
  ScopedSubscription completed =
      AdManager::RewardVideoComplete().Listen([&](AdManager::RewardType type, bool success) {
        outcomes.push_back("video " + std::to_string(static_cast<int>(type)) + (success ? " watched" : " closed"));
      });
  ScopedSubscription closed = AdManager::InterAdClose().Listen([&](AdManager::InterstitialType) {
    // The play count is read when the advert closes, not when it is asked for. An advert still
    // open after its 60 frames would therefore not be recorded as game 2.
    outcomes.push_back("advert over at game " + std::to_string(UserData::PlayCount()));
  });

  AdManager& ads = *AdManager::Instance();
  ASSERT_TRUE(ads.CheckCanShowVideo(AdManager::RewardType::ResultX3));
  ads.ShowVideoAd(AdManager::RewardType::ResultX3);
  Run(60);
  for (const int playCount : {2, 3}) {
    UserData::SetPlayCount(playCount);
    ads.ShowSplashAd(AdManager::InterstitialType::None);
    Run(60);
  }
  // Both listeners write to the local list, so they are detached before it is compared.
  completed.Reset();
  closed.Reset();
  // The 5 is the numeric value of RewardType::ResultX3, so renumbering that enum changes this
  // text.
  EXPECT_EQ(outcomes, (std::vector<std::string>{"video 5 watched", "advert over at game 2", "advert over at game 3"}));
}

TEST_F(NativeServicesGameTest, AShareLeavesItsCardAndPutsItsTextOnTheClipboard) {
  ShareManager::Instance()->Tweet(ShareLocation::Title);
  Run(70);
  // The score is 0 because the scratch folder holds no earlier game.
  const std::string expected =
      "Score: 0\n" + ProjectSetting::Entity().Tag() + "\n" + ProjectSetting::Entity().StoreURL();
  EXPECT_EQ(game.GetDevice().ClipboardText(), expected);
  std::vector<std::filesystem::path> cards;
  for (const auto& entry : std::filesystem::directory_iterator(dir.Path() / "shares")) {
    // Only the text files are counted, so other kinds of file in the folder do not matter. A
    // missing shares folder makes the iterator throw, which fails the test.
    if (entry.path().extension() == ".txt") cards.push_back(entry.path());
  }
  ASSERT_EQ(cards.size(), 1u);
  std::ifstream card(cards[0]);
  std::stringstream text;
  text << card.rdbuf();
  // A search and not a comparison, since the card may hold more than the shared text.
  EXPECT_NE(text.str().find(expected), std::string::npos) << text.str();
}

}  // namespace
}  // namespace slugger
