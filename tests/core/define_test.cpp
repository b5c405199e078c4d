/*
 * Tests the helpers of Define: colour text parsing, the check for tall screens, and the name
 * tables with their index rules. Parsing never fails outright: bad text gives white, or an opaque
 * colour when only the alpha is bad, and leaves a log line, so the log is captured around each
 * call.
 */
#include "core/define.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/device/device.h"
#include "platform/log/log.h"

namespace slugger {
namespace {

TEST(DefineTest, HexToColor) {
  struct Case {
    const char* text;
    Color color;
  };
  // Each pair of hex digits is one channel over 255: 1f is 31, 2a is 42 and 44 is 68. The prefix
  // may be "#", "0x" or absent.
  const Case cases[] = {
      {"#00FFFF", {0.0f, 1.0f, 1.0f, 1.0f}},
      {"#00FF0080", {0.0f, 1.0f, 0.0f, 128.0f / 255.0f}},
      {"FFFF00", {1.0f, 1.0f, 0.0f, 1.0f}},
      {"0x1f2a44", {31.0f / 255.0f, 42.0f / 255.0f, 68.0f / 255.0f, 1.0f}},
      {"#3CC86E7", {60.0f / 255.0f, 200.0f / 255.0f, 110.0f / 255.0f, 1.0f}},  // 7 digits: alpha stays 1
      {"#FF#00#00", {1.0f, 0.0f, 0.0f, 1.0f}},                                 // every "#" goes
  };
  for (const Case& c : cases) {
    Log::Capture log;
    EXPECT_EQ(Define::HexToColor(c.text), c.color) << c.text;
    EXPECT_TRUE(log.Lines().empty()) << c.text;
  }
}

TEST(DefineTest, HexToColorOfTextThatIsNoColourIsLoggedAndWhite) {
  for (const char* text : {"", "#FFF", "GG0000", "#00FF0"}) {
    Log::Capture log;
    EXPECT_EQ(Define::HexToColor(text), (Color{1.0f, 1.0f, 1.0f, 1.0f})) << text;
    EXPECT_TRUE(log.Contains(std::string("\"") + text + "\"")) << text;
  }
  // Good colour digits with a bad alpha keep the colour, opaque.
  Log::Capture log;
  EXPECT_EQ(Define::HexToColor("#00FF00zz"), (Color{0.0f, 1.0f, 0.0f, 1.0f}));
  EXPECT_TRUE(log.Contains("#00FF00zz"));
}

TEST(DefineTest, IsIphoneXWhenTallerThanTwiceTheWidth) {
  EXPECT_TRUE(Define::IsIphoneX(1125, 2436));
  EXPECT_FALSE(Define::IsIphoneX(1080, 2160));  // exactly 2.0 is not tall
  EXPECT_FALSE(Define::IsIphoneX(540, 960));
  // 960 is more than twice 0, yet a width of zero must still give false.
  EXPECT_FALSE(Define::IsIphoneX(0, 960));

  Device device({}, "en");
  Device::Use use(device);
  // Without arguments the size comes from the device in use, so the answer follows
  // SetScreenSize().
  EXPECT_FALSE(Define::IsIphoneX());
  device.SetScreenSize(1125, 2436);
  EXPECT_TRUE(Define::IsIphoneX());
}

TEST(DefineTest, NameTablesAndKeys) {
  EXPECT_EQ(Define::CHARA_NAME_LIST[6], "01_zumboman");
  // The special names start right after MAX_LV_CHARA_IDX, so the list and the constant must change
  // together.
  EXPECT_EQ(Define::CHARA_NAME_LIST[Define::MAX_LV_CHARA_IDX + 1], "Special_1");
  EXPECT_EQ(Define::CHARA_NAME_LIST.back(), "Special_9");
  // Numbers count from one and the list from zero, hence the subtraction. Names do not follow the
  // numbers: the fourth is "9".
  EXPECT_EQ(Define::ENEMY_NAME_LIST[4 - 1], "9");
  EXPECT_EQ(Define::ENEMY_NAME_LIST[9 - 1], "6");
  EXPECT_EQ(Define::SpecialCharaUnlockedKey(27), "KEY_SPECIAL_CHARA_27_UNLOCKED");
}

}  // namespace
}  // namespace slugger
