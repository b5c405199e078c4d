// The command line's window size and fullscreen choices: "--size WxH" as a whole, its bad forms refused
// with a usage error, and the flag that opens the window fullscreen; the language's two spellings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/app_options.h"

namespace slugger {
namespace {

// Takes the arguments by value, so putting the program's name in front, where a command line has
// it, leaves the caller's list alone. Both output streams are captured around the parse and the
// text dropped, which keeps usage messages out of the test's own output; exitCode is whatever the
// parse left in it.
std::optional<AppOptions> ParseArgs(std::vector<const char*> args, int& exitCode) {
  args.insert(args.begin(), "slugger");
  testing::internal::CaptureStderr();
  testing::internal::CaptureStdout();
  std::optional<AppOptions> options = AppOptions::Parse(static_cast<int>(args.size()), args.data(), exitCode);
  testing::internal::GetCapturedStdout();
  testing::internal::GetCapturedStderr();
  return options;
}

TEST(AppOptions, SizeTakesWidthByHeight) {
  struct Case {
    const char* text;
    bool ok;
    int width, height;
  };
  // The limits are tried from both sides: 1 and 16384 pass, 0 and 16385 fail.
  const Case cases[] = {{"540x960", true, 540, 960}, {"1x16384", true, 1, 16384},
                        {"0x960", false, 0, 0},      {"540x16385", false, 0, 0},
                        {"540*960", false, 0, 0},    {"x960", false, 0, 0},
                        {"540x", false, 0, 0},       {"-5x960", false, 0, 0},
                        {"540x960x2", false, 0, 0},  {"", false, 0, 0}};
  for (const Case& c : cases) {
    // Both start at -1, which no accepted case expects, so a write shows. "540x" has a good width
    // and no height: storing 540 before the height is read would fail the check below.
    int width = -1;
    int height = -1;
    EXPECT_EQ(AppOptions::ParseSize(c.text, width, height), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(width, c.width) << c.text;
      EXPECT_EQ(height, c.height) << c.text;
    } else {
      EXPECT_EQ(width, -1) << c.text << ": nothing written";
    }
  }
}

TEST(AppOptions, SizeAndFullscreenOnTheCommandLine) {
  int exitCode = -1;
  const std::optional<AppOptions> sized = ParseArgs({"--size", "720x1280", "--fullscreen"}, exitCode);
  ASSERT_TRUE(sized.has_value());
  EXPECT_EQ(sized->width, 720);
  EXPECT_EQ(sized->height, 1280);
  EXPECT_TRUE(sized->fullscreen);

  const std::optional<AppOptions> plain = ParseArgs({}, exitCode);
  ASSERT_TRUE(plain.has_value());
  EXPECT_EQ(plain->width, 540);
  EXPECT_EQ(plain->height, 960);
  EXPECT_FALSE(plain->fullscreen);

  // The second list has a well-formed size; it is refused for naming --width beside --size.
  for (const std::vector<const char*>& bad : {std::vector<const char*>{"--size", "720by1280"},
                                              std::vector<const char*>{"--size", "720x1280", "--width", "10"}}) {
    // Reset before each parse, so a non-zero code can only come from this one.
    exitCode = 0;
    EXPECT_FALSE(ParseArgs(bad, exitCode).has_value());
    EXPECT_NE(exitCode, 0) << "a usage error";
  }
}

TEST(AppOptions, FpsSetsTheFramesOfAHeadlessOrScriptedRunFrom1To1000) {
  int exitCode = -1;
  EXPECT_EQ(ParseArgs({}, exitCode)->fps, 60);
  EXPECT_EQ(ParseArgs({"--fps", "144"}, exitCode)->fps, 144);
  // 0 and 1001 lie just outside the range; "sixty" is no number at all.
  for (const char* bad : {"0", "1001", "sixty"}) {
    exitCode = 0;
    EXPECT_FALSE(ParseArgs({"--fps", bad}, exitCode).has_value()) << bad;
    EXPECT_NE(exitCode, 0) << bad;
  }
}

TEST(AppOptions, LangIsTheShortFormOfLanguage) {
  int exitCode = -1;
  for (const char* flag : {"--language", "--lang"}) {
    const std::optional<AppOptions> options = ParseArgs({flag, "zh"}, exitCode);
    ASSERT_TRUE(options.has_value()) << flag;
    EXPECT_EQ(options->language, "zh") << flag;
  }
}

}  // namespace
}  // namespace slugger
