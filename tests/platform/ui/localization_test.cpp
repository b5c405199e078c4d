// The language tables: complete in both languages, missing keys reported once, unknown languages refused.
#include "platform/ui/localization.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include <nlohmann/json.hpp>

#include "platform/log/log.h"

namespace slugger {
namespace {

// Reads the shipped JSON tables directly from the content directory and compares their key sets,
// then checks what Localization answers at run time. KeysOf checks each entry as it collects keys,
// without stopping at a bad one; a file that is absent or malformed makes the parse throw, which
// fails the test. The current language is static state shared by the tests, so the fixture puts
// English back after each.
std::set<std::string> KeysOf(const std::string& language) {
  std::ifstream file(std::string(SLUGGER_CONTENT_DIR) + "/Localization/" + language + ".json");
  const nlohmann::json table = nlohmann::json::parse(file);
  std::set<std::string> keys;
  for (const auto& [key, text] : table.items()) {
    EXPECT_TRUE(text.is_string() && !text.get<std::string>().empty()) << language << ": " << key;
    keys.insert(key);
  }
  return keys;
}

class LocalizationTest : public ::testing::Test {
 protected:
  void TearDown() override { Localization::SetLanguage("en"); }
};

TEST_F(LocalizationTest, BothTablesHaveTheSameKeysAndRealTexts) {
  const std::set<std::string> english = KeysOf("en");
  EXPECT_EQ(KeysOf("zh"), english);
  // The keys the screens look up by their own names.
  for (const char* key :
       {"FOUL", "STRIKE", "ENERGY DOWN", "ENERGY UP!!", "ENERGY", "TOTAL", "LEVEL UP!!", "LEVEL UP BONUS",
        "SPECIAL SKIN", "NEW STADIUM", "POWER_UP", "POWER", "OFFLINE", "GET FROM THE LEVEL"}) {
    // With the two key sets equal, looking in the English one covers Chinese as well.
    EXPECT_TRUE(english.contains(key)) << key;
  }
  Localization::SetLanguage("zh");
  // Get returns the placeholder {0} unfilled.
  EXPECT_EQ(Localization::Get("POWER_UP"), "力量 +{0}%");
  EXPECT_EQ(Localization::Get("STRIKE"), "好球");
}

TEST_F(LocalizationTest, MissingKeyIsWarnedOnceAndShownAsTheKey) {
  Localization::SetLanguage("en");
  Log::Capture log;
  EXPECT_FALSE(Localization::Has("NO_SUCH_KEY"));
  EXPECT_EQ(Localization::Get("NO_SUCH_KEY"), "NO_SUCH_KEY");
  EXPECT_EQ(Localization::Get("NO_SUCH_KEY"), "NO_SUCH_KEY");
  // Three lookups of the absent key, one Has and two Get, leave a single line.
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].level, Log::Level::Warning);
  EXPECT_EQ(log.Lines()[0].text, "Localization: no text for the key \"NO_SUCH_KEY\" in \"en\"");
  EXPECT_TRUE(Localization::Has("TOTAL"));
}

TEST_F(LocalizationTest, LanguageChangesAreAnnouncedAndUnknownLanguagesFallBackToEnglish) {
  Localization::SetLanguage("en");
  int changes = 0;
  // Subscribed after English is set, so that first call is not counted.
  ScopedSubscription subscription = Localization::OnLanguageChanged().Listen([&] { ++changes; });
  Localization::SetLanguage("en");
  EXPECT_EQ(changes, 0);
  Localization::SetLanguage("zh");
  EXPECT_EQ(changes, 1);

  Log::Capture log;
  for (const char* language : {"ja", "../Scenes/Game"}) {
    Localization::SetLanguage(language);
    EXPECT_EQ(Localization::Language(), "en") << language;
  }
  // From "zh", "ja" falls back to "en" and makes the second change; the path-like name finds "en"
  // already set and adds none.
  EXPECT_EQ(changes, 2);
  EXPECT_TRUE(log.Contains("Localization: no table for \"ja\"; using \"en\""));
  EXPECT_TRUE(log.Contains("\"../Scenes/Game\" is not a language name"));
  // The handler refers to the local count, so it is detached before TearDown sets the language
  // again.
  subscription.Reset();
}

}  // namespace
}  // namespace slugger
