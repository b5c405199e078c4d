// Device: the system language from the locale environment, the screen size the host sets, the record of
// opened URLs, and the accessor that the host installs.
#include "platform/device/device.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/log/log.h"

namespace slugger {
namespace {

// Sets the locale variables for one test and puts back what was there.
class LocaleEnv {
 public:
  // Each value is copied into a string before unsetenv runs, because the pointer from getenv may
  // stop being valid once the environment changes. A variable set to an empty string is saved as
  // such and so stays distinct from one that was not set.
  LocaleEnv() {
    for (size_t i = 0; i < NAMES.size(); ++i) {
      const char* value = std::getenv(NAMES[i]);
      if (value) _saved[i] = value;
      unsetenv(NAMES[i]);
    }
  }
  ~LocaleEnv() {
    for (size_t i = 0; i < NAMES.size(); ++i) {
      // An empty optional means the variable did not exist, so it is removed again rather than
      // left behind as an empty string.
      if (_saved[i]) {
        setenv(NAMES[i], _saved[i]->c_str(), 1);
      } else {
        unsetenv(NAMES[i]);
      }
    }
  }
  // Null removes a variable while "" sets it to nothing, two states the cases below tell apart.
  // The arguments are paired with NAMES by position, so both must keep the same order.
  void Set(const char* lcAll, const char* lcMessages, const char* lang) {
    const char* values[] = {lcAll, lcMessages, lang};
    for (size_t i = 0; i < NAMES.size(); ++i) {
      if (values[i]) {
        setenv(NAMES[i], values[i], 1);
      } else {
        unsetenv(NAMES[i]);
      }
    }
  }

 private:
  static constexpr std::array<const char*, 3> NAMES = {"LC_ALL", "LC_MESSAGES", "LANG"};
  std::array<std::optional<std::string>, 3> _saved;
};

TEST(Device, LanguageComesFromTheFirstLocaleVariableThatIsSet) {
  struct Case {
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    const char* language;
  };
  LocaleEnv env;
  // LC_ALL outranks LC_MESSAGES, which outranks LANG: "zh_CN" in LC_MESSAGES beats "en_US" in LANG
  // and gives "zh". Empty values count as unset, so {"", "", "zh_HK"} falls through to LANG. A
  // language outside the supported pair, such as "fr_FR", reads as "en".
  for (const Case& c : {Case{nullptr, nullptr, nullptr, "en"}, Case{nullptr, nullptr, "zh_CN.UTF-8", "zh"},
                        Case{nullptr, nullptr, "zh_TW", "zh"}, Case{nullptr, nullptr, "en_GB.UTF-8", "en"},
                        Case{nullptr, nullptr, "C", "en"}, Case{nullptr, "zh_CN", "en_US", "zh"},
                        Case{"en_US.UTF-8", "zh_CN", "zh_CN", "en"}, Case{"", "", "zh_HK", "zh"},
                        Case{nullptr, nullptr, "fr_FR", "en"}}) {
    env.Set(c.lcAll, c.lcMessages, c.lang);
    EXPECT_EQ(Device::LanguageFromEnvironment(), c.language)
        << (c.lcAll ? c.lcAll : "-") << " " << (c.lcMessages ? c.lcMessages : "-") << " " << (c.lang ? c.lang : "-");
  }
}

TEST(Device, TellsSimplifiedFromTraditionalChineseAndJapaneseFromOthers) {
  struct Case {
    const char* locale;
    Device::Language kind;
    const char* language;  // what SystemLanguage() reads
  };
  using L = Device::Language;
  Log::Capture log;
  // A script tag outranks the region: "zh_HK" is traditional but "zh_Hans_HK" is simplified, and
  // "zh_Hant_CN" is traditional despite its region. The language part must match whole, so
  // "zhx_CN" is not Chinese. Japanese has its own kind yet still reads as "en".
  for (const Case& c : {Case{"zh", L::ChineseSimplified, "zh"}, Case{"zh_CN.UTF-8", L::ChineseSimplified, "zh"},
                        Case{"zh_SG", L::ChineseSimplified, "zh"}, Case{"zh_Hans_HK", L::ChineseSimplified, "zh"},
                        Case{"zh-Hans", L::ChineseSimplified, "zh"}, Case{"zh_TW.Big5", L::ChineseTraditional, "zh"},
                        Case{"zh_HK.UTF-8", L::ChineseTraditional, "zh"}, Case{"zh_MO", L::ChineseTraditional, "zh"},
                        Case{"zh-Hant", L::ChineseTraditional, "zh"}, Case{"zh_Hant_CN", L::ChineseTraditional, "zh"},
                        Case{"ja_JP.UTF-8", L::Japanese, "en"}, Case{"ja", L::Japanese, "en"},
                        Case{"en", L::Other, "en"}, Case{"en_GB.UTF-8", L::Other, "en"}, Case{"C", L::Other, "en"},
                        Case{"", L::Other, "en"}, Case{"zhx_CN", L::Other, "en"}}) {
    SCOPED_TRACE(c.locale);
    EXPECT_EQ(Device::LanguageOfLocale(c.locale), c.kind);
    Device device{{}, c.locale};
    EXPECT_EQ(device.SystemLanguageKind(), c.kind);
    EXPECT_EQ(device.SystemLanguage(), c.language);
  }
  // English, Chinese and the neutral locales are taken without a word; others are reported.
  EXPECT_TRUE(log.Contains("\"ja\""));
  EXPECT_TRUE(log.Contains("\"zhx_CN\""));
  // The quotes are part of the searched text; a bare C could match a capital letter in some other
  // message.
  EXPECT_FALSE(log.Contains("\"C\""));
  EXPECT_FALSE(log.Contains("\"zh_TW.Big5\""));
}

TEST(Device, TheModelNameIsTheDesktopsUntilSet) {
  Device device{{}, "en"};
  EXPECT_EQ(device.ModelName(), "Desktop");
  device.SetModelName("iPad8,1");
  EXPECT_EQ(device.ModelName(), "iPad8,1");
}

TEST(Device, RefusesAnUnsupportedLanguageAndANonPositiveScreen) {
  Log::Capture log;
  Device device{{}, "fr"};
  EXPECT_EQ(device.SystemLanguage(), "en");
  EXPECT_TRUE(log.Contains("\"fr\""));
  EXPECT_EQ(device.ScreenWidth(), Device::HEADLESS_WIDTH);
  EXPECT_EQ(device.ScreenHeight(), Device::HEADLESS_HEIGHT);
  device.SetScreenSize(1080, 1920);
  device.SetScreenSize(0, 500);
  device.SetWindowSize(500, -1);
  EXPECT_EQ(device.ScreenWidth(), 1080);
  EXPECT_EQ(device.ScreenHeight(), 1920);
  EXPECT_EQ(device.WindowWidth(), 1080);
}

// The game's screen is the window while the window is portrait enough for the layout; a wider window
// (landscape, 3:4, a monitor in fullscreen) shows a centred column at its full height, and window
// positions map into that column.
TEST(Device, FitsThePortraitScreenIntoAnyWindow) {
  struct Case {
    int windowWidth, windowHeight;
    int screenWidth, offsetX;
  };
  for (const Case& c : {Case{540, 960, 540, 0}, Case{1080, 2340, 1080, 0}, Case{1280, 720, 405, 437},
                        Case{768, 1024, 576, 96}, Case{1920, 1080, 607, 656}, Case{541, 960, 540, 0}}) {
    Device device{{}, "en"};
    device.SetWindowSize(c.windowWidth, c.windowHeight);
    SCOPED_TRACE(std::to_string(c.windowWidth) + "x" + std::to_string(c.windowHeight));
    EXPECT_EQ(device.WindowWidth(), c.windowWidth);
    EXPECT_EQ(device.WindowHeight(), c.windowHeight);
    EXPECT_EQ(device.ScreenWidth(), c.screenWidth);
    EXPECT_EQ(device.ScreenHeight(), c.windowHeight) << "the full height";
    EXPECT_EQ(device.ScreenOffset(), glm::ivec2(c.offsetX, 0));
    // 640 units across are always at least 1136 tall: the whole layout is on screen.
    EXPECT_GE(640.0f * static_cast<float>(device.ScreenHeight()) / static_cast<float>(device.ScreenWidth()), 1136.0f);
    // The window's middle is the screen's middle; its left edge lies beside the screen.
    const glm::vec2 middle = device.WindowToScreen({c.windowWidth / 2.0f, c.windowHeight / 2.0f});
    EXPECT_NEAR(middle.x, c.screenWidth / 2.0f, 1.0f);
    EXPECT_FLOAT_EQ(middle.y, c.windowHeight / 2.0f);
    EXPECT_FLOAT_EQ(device.WindowToScreen({0.0f, 0.0f}).x, -static_cast<float>(c.offsetX));
  }
  // A window too low for a whole column still gets a screen of a pixel, never of none.
  Device sliver{{}, "en"};
  sliver.SetWindowSize(3, 1);
  EXPECT_EQ(sliver.ScreenWidth(), 1);
  // A screen set as such (a phone) is the whole window, however wide.
  Device phone{{}, "en"};
  phone.SetWindowSize(1280, 720);
  phone.SetScreenSize(768, 1024);
  EXPECT_EQ(phone.ScreenWidth(), 768);
  EXPECT_EQ(phone.WindowWidth(), 768);
  EXPECT_EQ(phone.ScreenOffset(), glm::ivec2(0));
}

// Listeners hear of a new screen size once per real change: not of a size set again, of a wider window
// around the same column, or of a size refused.
TEST(Device, RaisesAScreenSizeChangeOnlyWhenTheScreenChanges) {
  Device device{{}, "en"};
  std::vector<std::array<int, 2>> heard;
  const ScopedSubscription listening = device.ScreenSizeChanged().Listen([&heard](int width, int height) {
    heard.push_back({width, height});
  });
  device.SetWindowSize(1170, 2532);
  device.SetWindowSize(1170, 2532);
  device.SetWindowSize(1800, 1170);  // a turned phone: the column 658 x 1170
  device.SetWindowSize(1900, 1170);  // only the sides widen
  device.SetWindowSize(0, 100);
  device.SetScreenSize(658, 1170);
  device.SetScreenSize(768, 1024);
  const std::vector<std::array<int, 2>> expected{{1170, 2532}, {658, 1170}, {768, 1024}};
  EXPECT_EQ(heard, expected);
}

TEST(Device, UseInstallsForItsLifetimeAndOpenURLIsRecorded) {
  // Both devices are declared outside the blocks, so they outlive their Use guards and their
  // records can be read after the guards are gone.
  Device outer{"/tmp/outer", "en"};
  Device inner{"/tmp/inner", "zh"};
  {
    Device::Use useOuter(outer);
    {
      Device::Use useInner(inner);
      EXPECT_EQ(&Device::Current(), &inner);
      Device::Current().OpenURL("https://example.invalid/a");
    }
    EXPECT_EQ(&Device::Current(), &outer);
  }
  // Each guard puts back what was current before it, and nothing was installed before the outer
  // one. A device left installed by another test in the same process would break this check.
  EXPECT_FALSE(Device::HasCurrent());
  EXPECT_EQ(inner.OpenedURLs(), std::vector<std::string>{"https://example.invalid/a"});
  EXPECT_TRUE(outer.OpenedURLs().empty());
}

}  // namespace
}  // namespace slugger
