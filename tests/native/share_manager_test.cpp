// Sharing: the text of each location, the screenshot in the data directory and its path, the message
// form without an image, and the one-second wait before the share goes out.
#include "native/share_manager.h"

#include <gtest/gtest.h>

#include "core/cache_data.h"
#include "core/project_setting.h"
#include "core/user_data.h"
#include "native/native_services_fixture.h"
#include "native/share_plugin.h"
#include "platform/log/log.h"

namespace slugger {
namespace {

class ShareManagerTest : public testing_support::NativeServicesFixture {
 protected:

  // What follows every share's own text: the hashtag line and the store link.
  static std::string Tail() {
    const ProjectSetting& setting = ProjectSetting::Entity();
    return "\n" + setting.Tag() + "\n" + setting.StoreURL();
  }
  std::string ScreenshotPath() const { return (_dataDir.Path() / "Screenshot.png").string(); }

  // Shares from `location` and waits out the plugin's second; the native call it made.
  NativeCall Share(ShareLocation location) {
    ShareManager::Instance()->Tweet(location);
    RunFrames(62);
    std::vector<NativeCall> calls = _bridge.TakeCalls();
    EXPECT_EQ(calls.size(), 1u);
    return calls.empty() ? NativeCall{} : calls.front();
  }
};

TEST_F(ShareManagerTest, TheTextAndImageOfEachLocation) {
  struct Case {
    ShareLocation location;
    bool isClear;
    const char* text;
    bool withImage;
  };
  const Case cases[] = {
      {ShareLocation::Result, true, "Score: 123", true},
      {ShareLocation::Result, false, "Score: 123", true},
      {ShareLocation::LvResult, true, "Lv1 Clear!", false},
      {ShareLocation::LvResult, false, "Lv1 Not Clear...", false},
      {ShareLocation::Title, true, "Score: 456", true},  // the best distance, as the title shows
      {ShareLocation::LvModeMiss, false, "Lv{0} Not Clear...", true},
  };
  for (const Case& c : cases) {
    CacheData::Entity().IsClear = c.isClear;
    CacheData::Entity().CurrentScore = 123;
    UserData::SetHighScore(456);
    const NativeCall call = Share(c.location);
    const std::string text = c.text + Tail();
    if (c.withImage) {
      EXPECT_EQ(call.method, "launchTwitterWithImage") << c.text;
      EXPECT_EQ(call.args, (NativeArgs{text, ScreenshotPath()})) << c.text;
    } else {
      EXPECT_EQ(call.method, "launchTwitterWithMessage") << c.text;
      EXPECT_EQ(call.args, NativeArgs{text}) << c.text;
    }
    // The screen is captured into the data directory for every share.
    EXPECT_EQ(_device.TakeScreenshotRequests(), std::vector<std::filesystem::path>{ScreenshotPath()}) << c.text;
  }
}

TEST_F(ShareManagerTest, TheShareGoesOutASecondLaterAndIsLoggedAtOnce) {
  SharePlugin* plugin = _engine.Find("MainManager/NativeManager")->GetComponent<SharePlugin>();
  ASSERT_NE(plugin, nullptr);
  Log::Capture log;
  plugin->Tweet("ホームラン 120M", "");
  EXPECT_TRUE(log.ContainsExactly("Tweet 文字数 : 10\nホームラン 120M"));
  RunFrames(58);
  EXPECT_TRUE(_bridge.TakeCalls().empty());
  RunFrames(4);
  const std::vector<NativeCall> calls = _bridge.TakeCalls();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].method, "launchTwitterWithMessage");
}

TEST_F(ShareManagerTest, WithoutADataDirectoryTheShareGoesAsAMessage) {
  Device device({}, "en");
  Device::Use use(device);
  CacheData::Entity().IsClear = true;
  CacheData::Entity().CurrentScore = 7;
  Log::Capture log;
  const NativeCall call = Share(ShareLocation::Result);
  EXPECT_EQ(call.method, "launchTwitterWithMessage");
  EXPECT_EQ(call.args, NativeArgs{"Score: 7" + Tail()});
  EXPECT_TRUE(device.TakeScreenshotRequests().empty());
  EXPECT_TRUE(log.Contains("no data directory for the screenshot"));
}

}  // namespace
}  // namespace slugger
