// A missing font file: reported once with its path, and text sizes estimated so the game runs on.
#include "platform/ui/font_library.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "platform/log/log.h"
#include "platform/ui/utf8.h"

namespace slugger {
namespace {

TEST(FontLibraryTest, MissingFontIsLoggedOnceAndTextIsEstimated) {
  Log::Capture log;
  FontLibrary library({"/nonexistent/fonts/Missing.ttf"});
  // The estimate is 0.6 of the font size for each character: three at size 40 give 72.
  EXPECT_FLOAT_EQ(library.Width("ABC", 40), 3 * 0.6f * 40);
  // Characters are counted, not bytes: these three take nine bytes in UTF-8 and still give 3 * 0.6
  // * 20 = 36.
  EXPECT_FLOAT_EQ(library.Width("全垒打", 20), 3 * 0.6f * 20);
  EXPECT_FLOAT_EQ(library.LineHeight(40), 1.2f * 40);
  EXPECT_FALSE(library.IsAvailable("/nonexistent/fonts/Missing.ttf"));
  // Three measurements and a query all met the missing file, yet only one line may appear.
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
  // Adding a face must not change text that the first one already covers.
  EXPECT_FLOAT_EQ(both.Width("COINS", 30), latinOnly.Width("COINS", 30));
  // Malformed UTF-8 is walked, not trusted.
  EXPECT_GT(both.Width(std::string_view("A\xE9\x80", 3), 30), 0.0f);
}

TEST(FontLibraryTest, RememberedWidthsAnswerAsMeasuringDoes) {
  FontLibrary library;
  ASSERT_TRUE(library.IsAvailable(FontLibrary::LATIN_FONT_PATH)) << "install fonts-dejavu-core";
  // More texts and sizes than the library remembers, so slots are taken over, asked again in another
  // order; a text too long to remember, and texts that differ only in their last byte or their size.
  std::vector<std::pair<std::string, int>> asks;
  for (int metres = 0; metres < 1500; ++metres) asks.emplace_back(std::to_string(metres) + "M", 20 + metres % 3);
  asks.emplace_back("A LINE FAR TOO LONG FOR ANY REMEMBERED SLOT", 30);
  asks.emplace_back("123M", 30);
  asks.emplace_back("123W", 30);
  asks.emplace_back("123M", 31);
  std::vector<float> first;
  for (const auto& [text, size] : asks) first.push_back(library.Width(text, size));
  for (size_t i = asks.size(); i-- > 0;) {
    EXPECT_EQ(library.Width(asks[i].first, asks[i].second), first[i]) << asks[i].first << " at " << asks[i].second;
  }
  // Each against a library that has measured nothing else.
  const size_t n = asks.size();
  for (const size_t i : {size_t{0}, size_t{700}, size_t{1499}, n - 4, n - 3, n - 2, n - 1}) {
    EXPECT_EQ(FontLibrary().Width(asks[i].first, asks[i].second), first[i]) << asks[i].first << " at " << asks[i].second;
  }
  EXPECT_NE(first[first.size() - 3], first[first.size() - 2]);
  EXPECT_EQ(library.Width("", 30), 0.0f);
}

// Line metrics come from fonts opened at their size where text was measured, and otherwise from one kept
// font set to each size in turn: whichever it is, and in whatever order sizes are asked, each size
// answers as a library that has opened nothing but that size.
TEST(FontLibraryTest, LineMetricsAnswerAsAFontOpenedAtTheirSize) {
  FontLibrary library;
  ASSERT_TRUE(library.IsAvailable(FontLibrary::CHINESE_FONT_PATH)) << "install fonts-wqy-microhei";
  std::vector<int> sizes;
  for (int size = 1; size <= 160; size += 3) sizes.push_back(size);
  for (int size = 158; size >= 2; size -= 5) sizes.push_back(size);
  // Some sizes have a Chinese font of their own, as when a label showed Chinese at them.
  for (const int size : {20, 40, 41, 100}) library.Width("全垒打", size);
  for (const int size : sizes) {
    FontLibrary fresh;
    EXPECT_EQ(library.LineHeight(size), fresh.LineHeight(size)) << "at " << size;
    EXPECT_EQ(library.Ascent(size), FontLibrary().Ascent(size)) << "at " << size;
    EXPECT_EQ(library.Descent(size), FontLibrary().Descent(size)) << "at " << size;
    EXPECT_EQ(library.Width("全垒打 123M", size), FontLibrary().Width("全垒打 123M", size)) << "at " << size;
  }
}

TEST(FontLibraryTest, FacesFoundNowhereNameTheFontAndItsPackage) {
  Log::Capture log;
  // When no such family is installed, the fallback path is returned as given, even though no file
  // exists there.
  const std::string path = FontLibrary::LocateFace("No Such Family Anywhere", "Bold", "/nonexistent/NoSuch.ttf");
  EXPECT_EQ(path, "/nonexistent/NoSuch.ttf");
  FontLibrary library(std::vector<FontLibrary::FaceSource>{{path, "No Such Sans", "fonts-nosuch"}});
  FontLibrary::GlyphBitmap glyph;
  // RenderGlyph returns false but still fills in the estimated advance, here 12, so that layout
  // can go on; only the coverage stays empty.
  EXPECT_FALSE(library.RenderGlyph(U'A', 20, glyph));
  EXPECT_FLOAT_EQ(glyph.advance, 0.6f * 20);
  EXPECT_TRUE(glyph.coverage.empty());
  // A second use of the missing face, which must not add a second log line.
  library.Width("A", 20);
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].level, Log::Level::Error);
  EXPECT_NE(log.Lines()[0].text.find("No Such Sans"), std::string::npos);
  EXPECT_NE(log.Lines()[0].text.find("fonts-nosuch"), std::string::npos);
  // The installed faces are found through fontconfig.
  EXPECT_EQ(FontLibrary::LocateFace("DejaVu Sans", "Bold", "/x"), FontLibrary::LATIN_FONT_PATH);
}

// The desktop finds its faces on the system and names the package to install; the browser's come packaged
// with the game, so a missing one names the file its package lacks and nothing about fontconfig.
TEST(FontLibraryTest, AMissingFaceIsReportedForWhereThisBuildLooksForIt) {
  const FontLibrary::FaceSource latin{FontLibrary::PackagedFacePath(FontLibrary::LATIN_FONT_PATH),
                                      "DejaVu Sans Bold", "fonts-dejavu-core"};
  EXPECT_EQ(FontLibrary::MissingFaceMessage(latin, /*packaged=*/false),
            "The font DejaVu Sans Bold is missing (neither fontconfig nor " + latin.path +
                " has it; install the package fonts-dejavu-core); its text is estimated and not drawn");
  EXPECT_EQ(FontLibrary::MissingFaceMessage(latin, /*packaged=*/true),
            "The font DejaVu Sans Bold is missing (the game's package has no " + latin.path +
                "; the package is incomplete); its text is estimated and not drawn");
  // The library logs the one for this build.
  EXPECT_FALSE(FontLibrary::FACES_PACKAGED);
  Log::Capture log;
  const FontLibrary::FaceSource gone{"/nonexistent/NoSuch.ttf", "No Such Sans", "fonts-nosuch"};
  FontLibrary library(std::vector<FontLibrary::FaceSource>{gone});
  library.Width("A", 20);
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].text, FontLibrary::MissingFaceMessage(gone, FontLibrary::FACES_PACKAGED));
}

TEST(FontLibraryTest, PackagedFacesKeepTheirDebianFileNamesUnderTheGeneratedContent) {
  const std::string folder = std::string(SLUGGER_GENERATED_CONTENT_DIR) + "/fonts/";
  EXPECT_EQ(FontLibrary::PackagedFacePath(FontLibrary::LATIN_FONT_PATH), folder + "DejaVuSans-Bold.ttf");
  EXPECT_EQ(FontLibrary::PackagedFacePath(FontLibrary::CHINESE_FONT_PATH), folder + "wqy-microhei.ttc");
}

TEST(FontLibraryTest, GlyphsRenderWithTheFaceMeasuringChooses) {
  FontLibrary& fonts = FontLibrary::Instance();
  for (const char* text : {"H", "金"}) {
    SCOPED_TRACE(text);
    size_t position = 0;
    const char32_t character = DecodeUtf8(text, position);
    FontLibrary::GlyphBitmap glyph;
    ASSERT_TRUE(fonts.RenderGlyph(character, 40, glyph));
    EXPECT_NEAR(glyph.advance, fonts.Width(text, 40), 1.0f);
    ASSERT_GT(glyph.width, 0);
    // Coverage holds one byte for each pixel, with no padding between rows.
    EXPECT_EQ(glyph.coverage.size(), static_cast<size_t>(glyph.width * glyph.height));
    // Inked, sitting on the baseline, below the ascent.
    EXPECT_GT(*std::max_element(glyph.coverage.begin(), glyph.coverage.end()), 200);
    // Top counts pixels up from the baseline, so top minus height is the glyph's lower edge; the
    // next check allows it one pixel of rounding.
    EXPECT_LE(glyph.top, fonts.Ascent(40));
    EXPECT_GE(glyph.top - glyph.height, fonts.Descent(40) - 1);
    EXPECT_GT(glyph.top, 20);
  }
}

TEST(FontLibraryTest, AFaceWithoutABoldCutIsEmboldenedForMeasuringAndDrawing) {
  // Both libraries use the same font file and differ only in the embolden flag, so any difference
  // in ink comes from that.
  const auto source = [](bool embolden) {
    return std::vector<FontLibrary::FaceSource>{
        {FontLibrary::CHINESE_FONT_PATH, "WenQuanYi Micro Hei", "fonts-wqy-microhei", embolden}};
  };
  FontLibrary regular(source(false));
  FontLibrary bold(source(true));
  ASSERT_TRUE(regular.IsAvailable(FontLibrary::CHINESE_FONT_PATH)) << "install fonts-wqy-microhei";
  FontLibrary::GlyphBitmap thin;
  FontLibrary::GlyphBitmap thick;
  ASSERT_TRUE(regular.RenderGlyph(U'金', 40, thin));
  ASSERT_TRUE(bold.RenderGlyph(U'金', 40, thick));
  // Adds up the coverage of all pixels, a measure that grows as strokes get thicker.
  const auto ink = [](const FontLibrary::GlyphBitmap& glyph) {
    long sum = 0;
    for (uint8_t value : glyph.coverage) sum += value;
    return sum;
  };
  // Multiplying before dividing keeps the 10% margin in whole numbers: 1000 of thin ink asks for
  // more than 1100, whereas 11 / 10 on its own would be 1.
  EXPECT_GT(ink(thick), ink(thin) * 11 / 10) << "the strokes are heavier";
  // Width has to include the emboldening too, or text would be laid out with advances other than
  // those it is drawn with.
  EXPECT_NEAR(thick.advance, bold.Width("金", 40), 1.0f) << "what is drawn is what was measured";
}

}  // namespace
}  // namespace slugger
