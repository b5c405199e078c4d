/*
 * Checks that FormatText puts values into numbered placeholders, in any order and more than once,
 * and that a malformed or unmatched one comes back unchanged with a log line.
 */
#include "platform/text/text_format.h"

#include <gtest/gtest.h>

#include "platform/log/log.h"

namespace slugger {
namespace {

TEST(TextFormatTest, FillsNumberedPlaceholdersAndKeepsEscapedBraces) {
  struct Case {
    const char* format;
    std::initializer_list<std::string_view> args;
    const char* text;
  };
  const Case cases[] = {
      {"{0}M", {"120"}, "120M"},
      {"{0}.{1}", {"com.example", "Plugin"}, "com.example.Plugin"},
      {"{1}-{0}-{1}", {"a", "b"}, "b-a-b"},
      {"{{0}} is {0}", {"x"}, "{0} is x"},
      {"plain", {}, "plain"},
  };
  for (const Case& c : cases) {
    // A fresh capture for each case keeps one format's log lines from counting for another.
    Log::Capture log;
    EXPECT_EQ(FormatText(c.format, c.args), c.text) << c.format;
    EXPECT_TRUE(log.Lines().empty()) << c.format;
  }
  EXPECT_EQ(FormatText("PlayerLV_{0}", 49), "PlayerLV_49");
}

TEST(TextFormatTest, APlaceholderWithoutAValueStaysAsItIsAndIsLogged) {
  for (const char* format : {"{1}", "{0", "{x}", "a}b", "{}", "{0:D2}"}) {
    Log::Capture log;
    // With one value only index 0 exists, so "{1}" stays. "{0:D2}" stays too, because an index
    // followed by a format specifier is not accepted.
    EXPECT_EQ(FormatText(format, {"v"}), format);
    EXPECT_TRUE(log.Contains("has a placeholder with no value")) << format;
  }
}

}  // namespace
}  // namespace slugger
