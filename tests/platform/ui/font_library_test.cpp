// A missing font file: reported once with its path, and text sizes estimated so the game runs on.
#include "platform/ui/font_library.h"

#include <gtest/gtest.h>

#include "platform/log/log.h"

namespace slugger {
namespace {

TEST(FontLibraryTest, MissingFontIsLoggedOnceAndTextIsEstimated) {
  Log::Capture log;
  FontLibrary library({"/nonexistent/fonts/Missing.ttf"});
  EXPECT_FLOAT_EQ(library.Width("ABC", 40), 3 * 0.6f * 40);
  EXPECT_FLOAT_EQ(library.Width("全垒打", 20), 3 * 0.6f * 20);
  EXPECT_FLOAT_EQ(library.LineHeight(40), 1.2f * 40);
  EXPECT_FALSE(library.IsAvailable("/nonexistent/fonts/Missing.ttf"));
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].text, "The font /nonexistent/fonts/Missing.ttf is missing; its text sizes are estimated");
}

TEST(FontLibraryTest, CharactersTheFirstFaceLacksComeFromTheNext) {
  FontLibrary latinOnly({FontLibrary::LATIN_FONT_PATH});
  FontLibrary both;
  ASSERT_TRUE(both.IsAvailable(FontLibrary::CHINESE_FONT_PATH)) << "install fonts-wqy-microhei";
  // Without the Chinese face, ideographs are estimated; with it they are measured (one em each).
  EXPECT_FLOAT_EQ(latinOnly.Width("金币", 30), 2 * 0.6f * 30);
  EXPECT_NEAR(both.Width("金币", 30), 2 * 30.0f, 2.0f);
  EXPECT_FLOAT_EQ(both.Width("COINS", 30), latinOnly.Width("COINS", 30));
  // Malformed UTF-8 is walked, not trusted.
  EXPECT_GT(both.Width(std::string_view("A\xE9\x80", 3), 30), 0.0f);
}

}  // namespace
}  // namespace slugger
