/*
 * Checks two objects reached through Entity(): a cache whose flags Refresh lowers while its score
 * stays, and a project setting whose share texts don't depend on its own fields. The tests that
 * call Entity() create TestServices first and expect an empty log after it. The share-format test
 * builds its own ProjectSetting, so its edits stay out of the shared one.
 */
#include "core/cache_data.h"

#include <gtest/gtest.h>

#include "core/project_setting.h"
#include "platform/device/device.h"
#include "platform/log/log.h"
#include "support/test_services.h"

namespace slugger {
namespace {

TEST(CacheDataTest, LoadsTheAssetWithItsFlagsClearedAndRefreshClearsThemAgain) {
  TestServices services;
  Log::Capture log;
  CacheData& cache = CacheData::Entity();
  EXPECT_TRUE(log.Lines().empty());
  EXPECT_EQ(&CacheData::Entity(), &cache);  // kept for the run

  // All four flags go up first, so the checks after Refresh prove that it lowered each one.
  cache.IsClear = cache.IsNewRecored = cache.IsUnlockedSkin = cache.IsUnlockedStadium = true;
  cache.CurrentScore = 1234;
  EXPECT_TRUE(CacheData::Entity().IsNewRecored);  // still there for the screens later in this scene
  cache.Refresh();
  EXPECT_FALSE(cache.IsClear);
  EXPECT_FALSE(cache.IsNewRecored);
  EXPECT_FALSE(cache.IsUnlockedSkin);
  EXPECT_FALSE(cache.IsUnlockedStadium);
  EXPECT_EQ(cache.CurrentScore, 1234);
}

TEST(ProjectSettingTest, ShareFormatsAreTheGamesOwnWhateverTheAssetHolds) {
  ProjectSetting setting;
  // These texts differ from the expected formats, so a dictionary filled from the fields would
  // fail below.
  setting.LvModeMissFormat = "Stage {0} failed";
  setting.TitleFormat = "anything";
  const auto& formats = setting.ShareFormatDict();
  EXPECT_EQ(formats.at(ShareLocation::LvModeMiss), "Lv{0} Not Clear...");
  EXPECT_EQ(formats.at(ShareLocation::LvModeClear), "Lv{0} Clear!");
  for (ShareLocation location : {ShareLocation::Title, ShareLocation::Result, ShareLocation::Clear, ShareLocation::Miss,
                                 ShareLocation::LvResult}) {
    EXPECT_EQ(formats.at(location), "Score: {0}");
  }
  // `formats` is a reference, so a dictionary refilled in place by the second call would show the
  // new text here.
  setting.LvModeMissFormat = "changed again";
  EXPECT_EQ(&setting.ShareFormatDict(), &formats);
  EXPECT_EQ(formats.at(ShareLocation::LvModeMiss), "Lv{0} Not Clear...");
}

TEST(ProjectSettingTest, TheGamesAssetCarriesItsTagAndStoreLinks) {
  TestServices services;
  Log::Capture log;
  const ProjectSetting& setting = ProjectSetting::Entity();
  EXPECT_TRUE(log.Lines().empty());
  EXPECT_EQ(setting.Tag(), "#SkylineSlugger #HomeRun");
  EXPECT_EQ(setting.AndroidStoreURL, "https://play.google.com/store/apps/details?id=com.skylineslugger.game");
  Device device({}, "zh");
  Device::Use use(device);
  EXPECT_EQ(setting.StoreURL(), setting.OtherStoreURL);  // the desktop is not Android
  EXPECT_EQ(setting.Tag(), "#SkylineSlugger #HomeRun");
}

}  // namespace
}  // namespace slugger
