// The native stand-in's settings file: the defaults without one, a value that cannot be used keeps
// its default and says why, and the schedule of the optional advert after a game.
#include "standin/stand_in_native_settings.h"

#include <gtest/gtest.h>

#include <fstream>

#include "core/user_data.h"
#include "platform/log/log.h"
#include "support/scratch_dir.h"

namespace slugger {
namespace {

// What the game hands in: its own key of the best distance.
StandInNativeSettings GameDefaults() {
  StandInNativeSettings defaults;
  // The key is copied from the game's own constant, and the tests compare it with the literal
  // "KEY_HIGH_SCORE_ALL", so a renamed constant shows up here.
  defaults.bestDistanceKey = std::string(UserData::KEY_HIGH_SCORE_ALL);
  return defaults;
}

TEST(StandInNativeSettings, AMissingFileGivesTheDefaultsWithOneInfoLine) {
  testing_support::ScratchDir dir;
  Log::Capture log;
  const StandInNativeSettings settings = StandInNativeSettings::Load(dir / "native.json", GameDefaults());
  // This has to be an ASSERT, because the next line indexes the first entry.
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].level, Log::Level::Info);
  EXPECT_DOUBLE_EQ(settings.loadSeconds, 2.0);
  EXPECT_DOUBLE_EQ(settings.videoSeconds, 6.0);
  EXPECT_DOUBLE_EQ(settings.closeAfterSeconds, 3.0);
  EXPECT_DOUBLE_EQ(settings.autoAnswerSeconds, 0.5);
  EXPECT_FALSE(settings.reviewMode);
  EXPECT_EQ(settings.storeUrl, "https://play.google.com/store/apps/details?id=com.skylineslugger.game");
  EXPECT_EQ(settings.bestDistanceKey, "KEY_HIGH_SCORE_ALL");
  EXPECT_EQ(settings.leaderboardLength, 10);
}

TEST(StandInNativeSettings, GoodValuesAreTakenAndEachBadOneKeepsItsDefaultAndIsNamed) {
  testing_support::ScratchDir dir;
  const auto file = dir / "native.json";
  // Three values are good: loadSeconds, reviewMode and leaderboardLength. The rest each fail in
  // one way: wrong type, below the range, a fraction where a whole number is needed, or an unknown
  // key. The temporary stream closes at the end of this statement, so the text is on disk before
  // Load reads it.
  std::ofstream(file) << R"({
    "loadSeconds": 1,
    "videoSeconds": "six",
    "closeAfterSeconds": -2,
    "reviewMode": true,
    "interstitialEvery": 0,
    "firstInterstitialGame": 2.5,
    "leaderboardLength": 5,
    "webUrl": 7,
    "volume": 3
  })";
  Log::Capture log;
  const StandInNativeSettings settings = StandInNativeSettings::Load(file, GameDefaults());
  EXPECT_DOUBLE_EQ(settings.loadSeconds, 1.0);
  EXPECT_TRUE(settings.reviewMode);
  EXPECT_EQ(settings.leaderboardLength, 5);
  EXPECT_DOUBLE_EQ(settings.videoSeconds, 6.0);
  EXPECT_DOUBLE_EQ(settings.closeAfterSeconds, 3.0);
  // The refused 0 and 2.5 both leave 3, the default of each of these two settings.
  EXPECT_EQ(settings.interstitialEvery, 3);
  EXPECT_EQ(settings.firstInterstitialGame, 3);
  EXPECT_EQ(settings.webUrl, "https://skylineslugger.example/");
  // Each message starts with the full path of the file, then the key in quotes.
  const std::string name = file.string();
  EXPECT_TRUE(log.Contains(name + ": \"videoSeconds\": expected a number of seconds"));
  EXPECT_TRUE(log.Contains(name + ": \"closeAfterSeconds\": expected 0 seconds or more"));
  EXPECT_TRUE(log.Contains(name + ": \"interstitialEvery\": expected 1 or more"));
  EXPECT_TRUE(log.Contains(name + ": \"firstInterstitialGame\": expected a whole number"));
  EXPECT_TRUE(log.Contains(name + ": \"webUrl\": expected a text"));
  EXPECT_TRUE(log.Contains(name + ": unknown key \"volume\""));
}

TEST(StandInNativeSettings, TheFileOverridesWhatTheGameHandsInKeyByKey) {
  testing_support::ScratchDir dir;
  StandInNativeSettings defaults = GameDefaults();
  defaults.leaderboardLength = 4;
  // The file holds one key, so the length of 4 handed in must survive beside the overridden best
  // distance key.
  std::ofstream(dir / "native.json") << R"({"bestDistanceKey": "KEY_OTHER_BEST"})";
  const StandInNativeSettings settings = StandInNativeSettings::Load(dir / "native.json", defaults);
  EXPECT_EQ(settings.bestDistanceKey, "KEY_OTHER_BEST");
  EXPECT_EQ(settings.leaderboardLength, 4);
  // A bad value keeps what the game handed in, not a key of the side's own.
  std::ofstream(dir / "native.json") << R"({"bestDistanceKey": 3})";
  EXPECT_EQ(StandInNativeSettings::Load(dir / "native.json", GameDefaults()).bestDistanceKey, "KEY_HIGH_SCORE_ALL");
}

TEST(StandInNativeSettings, AFileThatIsNotAnObjectOfSettingsGivesTheDefaults) {
  // In turn: an object cut off before its closing brace, valid JSON that is an array, and an empty
  // file.
  for (const char* text : {"{\"loadSeconds\": 1", "[1, 2]", ""}) {
    SCOPED_TRACE(text);
    testing_support::ScratchDir dir;
    std::ofstream(dir / "native.json") << text;
    Log::Capture log;
    const StandInNativeSettings settings = StandInNativeSettings::Load(dir / "native.json", GameDefaults());
    EXPECT_DOUBLE_EQ(settings.loadSeconds, 2.0);
    EXPECT_TRUE(log.Contains((dir / "native.json").string()));
    // The error must be the first line logged, unlike the missing file above, which is worth an
    // Info line.
    EXPECT_EQ(log.Lines().at(0).level, Log::Level::Error);
  }
}

TEST(StandInNativeSettings, TheOptionalAdvertFollowsItsSchedule) {
  StandInNativeSettings settings;
  // With the first advert at game 3 and one every 3 games, 3, 6 and 9 match. Count 0 must not,
  // although it is a multiple of 3 too.
  for (int count = 0; count <= 10; ++count) {
    EXPECT_EQ(settings.ShowsInterstitialAt(count), count == 3 || count == 6 || count == 9) << count;
  }
  // Now every game from the first shows one, and 0 still stays out because it comes before the
  // first game.
  settings.firstInterstitialGame = 1;
  settings.interstitialEvery = 1;
  EXPECT_FALSE(settings.ShowsInterstitialAt(0));
  EXPECT_TRUE(settings.ShowsInterstitialAt(1));
  EXPECT_TRUE(settings.ShowsInterstitialAt(2));
}

}  // namespace
}  // namespace slugger
