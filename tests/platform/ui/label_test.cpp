// Labels measured with the game's real fonts: shrink-to-fit, resize-to-text, wrapping of English and
// Chinese text, and localised labels following the language.
#include "platform/ui/label.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/log/log.h"
#include "platform/scene/engine.h"
#include "platform/ui/font_library.h"
#include "platform/ui/localization.h"

namespace slugger {
namespace {

class LabelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(FontLibrary::Instance().IsAvailable(FontLibrary::LATIN_FONT_PATH)) << "install fonts-dejavu-core";
    ASSERT_TRUE(FontLibrary::Instance().IsAvailable(FontLibrary::CHINESE_FONT_PATH)) << "install fonts-wqy-microhei";
    Localization::SetLanguage("en");
  }
  void TearDown() override {
    Localization::SetLanguage("en");
    Label::SetTextScale(1.0f);
  }

  Label& MakeLabel(std::string text, int fontSize, Label::Overflow overflow, glm::vec2 size) {
    Label& label = engine.CreateObject("Label").AddComponent<Label>();
    label.fontSize = fontSize;
    label.overflow = overflow;
    label.size = size;
    label.SetText(std::move(text));
    return label;
  }

  static float Width(std::string_view text, int size) { return FontLibrary::Instance().Width(text, size); }
  static float LineHeight(int size) { return FontLibrary::Instance().LineHeight(size); }

  Engine engine;
};

TEST_F(LabelTest, FontsMeasureLatinAndChineseTextAtTheirSize) {
  // Bold Latin capitals are wider than half an em and narrower than one; Chinese characters are one em.
  const float latin = Width("HOME RUN", 40);
  EXPECT_GT(latin, 8 * 0.5f * 40);
  EXPECT_LT(latin, 8 * 1.0f * 40);
  EXPECT_NEAR(Width("全垒打", 40), 3 * 40.0f, 3.0f);
  EXPECT_NEAR(Width("HOME RUN", 80), 2 * latin, 8.0f);  // hinting rounds each advance to a pixel
  EXPECT_GE(LineHeight(40), 40.0f);
  // Mixed text takes each character from the face that has it.
  EXPECT_NEAR(Width("100全垒打", 40), Width("100", 40) + Width("全垒打", 40), 1.0f);
}

TEST_F(LabelTest, ResizeFreelyTakesTheSizeOfTheTextInEnglishAndChinese) {
  for (const std::string text : {"TAP TO SWING!", "点击挥棒！"}) {
    SCOPED_TRACE(text);
    Label& label = MakeLabel(text, 36, Label::Overflow::ResizeFreely, {10.0f, 10.0f});
    EXPECT_EQ(label.PrintedLines(), std::vector<std::string>{text});
    EXPECT_FLOAT_EQ(label.size.x, Width(text, 36));
    EXPECT_FLOAT_EQ(label.size.y, LineHeight(36));
    EXPECT_EQ(label.PrintedSize(), label.size);
    EXPECT_FLOAT_EQ(label.PrintedFontSize(), 36.0f);

    // Only line breaks make lines; a longer text grows the label.
    label.SetText(text + "\n" + text + text);
    EXPECT_EQ(label.PrintedLines().size(), 2u);
    EXPECT_FLOAT_EQ(label.size.x, Width(text + text, 36));
    EXPECT_FLOAT_EQ(label.size.y, 2 * LineHeight(36));
  }
}

TEST_F(LabelTest, ShrinkContentPrintsTheLargestSizeThatFits) {
  const struct {
    const char* text;
    glm::vec2 size;
    const char* lineJoint;  // what a line break replaced
  } cases[] = {
      {"WELCOME BACK!", {200.0f, 50.0f}, " "},                     // one line, too wide at full size
      {"Coins earned while you were away", {240.0f, 90.0f}, " "},  // wraps, then shrinks to fit the height
      {"离开期间赚到的金币", {200.0f, 50.0f}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Label& label = MakeLabel(c.text, 40, Label::Overflow::ShrinkContent, c.size);
    const int printed = static_cast<int>(label.PrintedFontSize());
    EXPECT_LT(printed, 40);
    EXPECT_GE(printed, 20);
    EXPECT_LE(label.PrintedSize().x, c.size.x);
    EXPECT_LE(label.PrintedSize().y, c.size.y);
    EXPECT_EQ(label.size, c.size);  // the box stays; only the print shrinks
    std::string joined;
    for (const std::string& line : label.PrintedLines()) joined += (joined.empty() ? "" : c.lineJoint) + line;
    EXPECT_EQ(joined, c.text) << "nothing is cut when the shrunk text fits";

    // One size larger does not fit that box.
    Label& larger = MakeLabel(c.text, printed + 1, Label::Overflow::ResizeHeight, {c.size.x, 0.0f});
    EXPECT_TRUE(larger.size.y > c.size.y || larger.PrintedSize().x > c.size.x);
  }
}

TEST_F(LabelTest, ShrinkContentKeepsTheFullSizeWhenTheTextFitsAndStopsAtHalf) {
  Label& fits = MakeLabel("PLAY", 40, Label::Overflow::ShrinkContent, {300.0f, 60.0f});
  EXPECT_FLOAT_EQ(fits.PrintedFontSize(), 40.0f);
  EXPECT_FLOAT_EQ(fits.PrintedSize().x, Width("PLAY", 40));

  // Far too long: half the size is the floor, and the lines that do not fit are cut.
  Label& tooLong = MakeLabel("We use data to improve the game and to show adverts", 40, Label::Overflow::ShrinkContent,
                             {100.0f, 40.0f});
  EXPECT_FLOAT_EQ(tooLong.PrintedFontSize(), 20.0f);
  EXPECT_EQ(tooLong.PrintedLines().size(), 1u);
  EXPECT_LE(tooLong.PrintedSize().x, 100.0f);
}

TEST_F(LabelTest, ResizeHeightWrapsAtSpacesAndBetweenChineseCharacters) {
  // English breaks at spaces only.
  const float word = Width("COINS", 32);
  Label& english = MakeLabel("COINS COINS COINS", 32, Label::Overflow::ResizeHeight, {word * 2.2f, 0.0f});
  EXPECT_EQ(english.PrintedLines(), (std::vector<std::string>{"COINS COINS", "COINS"}));
  EXPECT_FLOAT_EQ(english.size.x, word * 2.2f);
  EXPECT_FLOAT_EQ(english.size.y, 2 * LineHeight(32));

  // Chinese breaks between characters; closing punctuation never starts a line.
  Label& chinese = MakeLabel("升级即可解锁。", 32, Label::Overflow::ResizeHeight, {32.0f * 3.5f, 0.0f});
  EXPECT_EQ(chinese.PrintedLines(), (std::vector<std::string>{"升级即", "可解", "锁。"}));

  // A word wider than the label breaks between its letters rather than spilling out.
  Label& narrow = MakeLabel("CONGRATULATIONS", 32, Label::Overflow::ResizeHeight, {Width("CONGRAT", 32) + 1, 0.0f});
  EXPECT_EQ(narrow.PrintedLines().front(), "CONGRAT");
  for (const std::string& line : narrow.PrintedLines()) EXPECT_LE(Width(line, 32), narrow.size.x);
}

TEST_F(LabelTest, MeasuresOnlyWhenAnInputChanged) {
  Label& label = MakeLabel("TOTAL", 40, Label::Overflow::ResizeFreely, {0.0f, 0.0f});
  const glm::vec2 measured = label.size;
  // Writing the fields directly takes effect at the next Refresh; a size the label sets itself is not an
  // input, so a Refresh with nothing else changed keeps it.
  label.text = "TOTAL TOTAL";
  EXPECT_EQ(label.size, measured);
  label.Refresh();
  EXPECT_GT(label.size.x, measured.x);
  label.SetFontSize(20);
  EXPECT_FLOAT_EQ(label.size.x, Width("TOTAL TOTAL", 20));
}

TEST_F(LabelTest, LocalisedLabelFollowsTheLanguage) {
  Label& label = engine.CreateObject("Total").AddComponent<Label>();
  label.overflow = Label::Overflow::ResizeFreely;
  label.SetKey("TOTAL");
  EXPECT_EQ(label.Text(), "TOTAL");
  const float english = label.size.x;

  Localization::SetLanguage("zh");
  EXPECT_EQ(Localization::Language(), "zh");
  EXPECT_EQ(label.Text(), "总计");
  EXPECT_FLOAT_EQ(label.size.x, Width("总计", label.fontSize));
  EXPECT_NE(label.size.x, english);

  // Text set by code takes the label over: the next change of language leaves it alone.
  label.SetText("123M");
  EXPECT_TRUE(label.key.empty());
  Localization::SetLanguage("en");
  EXPECT_EQ(label.Text(), "123M");
}

TEST_F(LabelTest, ContentKeyIsAppliedWhenTheLabelWakes) {
  Localization::SetLanguage("zh");
  Object& object = engine.CreateObject("Caption");
  object.SetActive(false);
  Label& label = object.AddComponent<Label>();
  label.key = "ENERGY";
  object.SetActive(true);  // Awake
  EXPECT_EQ(label.Text(), "能量");
  Localization::SetLanguage("en");
  EXPECT_EQ(label.Text(), "ENERGY");
}

TEST_F(LabelTest, TheTextScaleEnlargesEveryLabelWithinItsBoxAndIsHeldToItsRange) {
  Label& roomy = MakeLabel("SOUND", 40, Label::Overflow::ShrinkContent, {400, 80});
  // Fits at 40 but not at 50: the larger text shrinks back to what the box holds.
  const float tightWidth = Width("VIBRATION", 40) + 4.0f;
  Label& tight = MakeLabel("VIBRATION", 40, Label::Overflow::ShrinkContent, {tightWidth, 80});
  Label& free = MakeLabel("MUSIC", 40, Label::Overflow::ResizeFreely, {0, 0});
  const float freeWidth = free.PrintedSize().x;
  EXPECT_FLOAT_EQ(tight.PrintedFontSize(), 40.0f);

  Label::SetTextScale(1.25f);
  EXPECT_FLOAT_EQ(roomy.PrintedFontSize(), 50.0f);
  EXPECT_GE(tight.PrintedFontSize(), 40.0f);
  EXPECT_LT(tight.PrintedFontSize(), 50.0f);
  EXPECT_LE(tight.PrintedSize().x, tightWidth);
  EXPECT_EQ(tight.size.x, tightWidth) << "a label keeps its box";
  EXPECT_NEAR(free.size.x, freeWidth * 1.25f, 4.0f) << "a label that takes the text's size grows";
  // A label made now is measured at the scale too.
  EXPECT_FLOAT_EQ(MakeLabel("RATE", 20, Label::Overflow::ShrinkContent, {400, 80}).PrintedFontSize(), 25.0f);

  Label::SetTextScale(1.0f);
  EXPECT_FLOAT_EQ(roomy.PrintedFontSize(), 40.0f);
  EXPECT_FLOAT_EQ(tight.PrintedFontSize(), 40.0f);

  Log::Capture capture;
  struct Case {
    float asked;
    float held;
  };
  for (const Case c : {Case{9.0f, 2.0f}, Case{0.1f, 0.5f}, Case{std::nanf(""), 0.5f}}) {
    Label::SetTextScale(c.asked);
    EXPECT_FLOAT_EQ(Label::TextScale(), c.held) << c.asked;
  }
  EXPECT_EQ(capture.Lines().size(), 3u);
  EXPECT_TRUE(capture.Contains("text scale 9.00 is outside 0.5..2.0; 2.0 is used"));
}

}  // namespace
}  // namespace slugger
