/*
 * Pins down the text and types that PrefsUtility puts into the store and what it makes of content
 * it cannot read. Values are saved through PrefsUtility and inspected through the raw store, or
 * planted in the raw store and loaded through PrefsUtility. An absent key quietly gives the
 * default or an empty collection, while unreadable text gives the same result with a warning that
 * names the key. Changing a stored form here would make data already on devices unreadable.
 */
#include "core/prefs_utility.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/device/zone_guard.h"
#include "platform/log/log.h"
#include "platform/prefs/prefs.h"
#include "support/test_services.h"

namespace slugger {
namespace {

// Each test gets its own in-memory store as the store of the run.
class PrefsUtilityTest : public ::testing::Test {
 protected:
  TestServices _services;
  PrefStore& _store = _services.Store();
};

TEST_F(PrefsUtilityTest, BoolIsTheKeysOwnNameOrEmptyText) {
  PrefsUtility::SaveBool("IS_MUTE_KEY", true);
  EXPECT_EQ(_store.GetString("IS_MUTE_KEY", "?"), "IS_MUTE_KEY");
  EXPECT_TRUE(PrefsUtility::LoadBool("IS_MUTE_KEY", false));

  // False is stored as empty text and the key stays, which is how LoadBool tells a saved false
  // from a key that was never written.
  PrefsUtility::SaveBool("IS_MUTE_KEY", false);
  EXPECT_EQ(_store.GetString("IS_MUTE_KEY", "?"), "");
  EXPECT_FALSE(PrefsUtility::LoadBool("IS_MUTE_KEY", true));  // stored false, not the default

  EXPECT_TRUE(PrefsUtility::LoadBool("ABSENT", true));
  EXPECT_FALSE(PrefsUtility::LoadBool("ABSENT", false));
  // Text other than the key's own name reads as true as well.
  _store.SetString("OTHER_TEXT", "yes");
  EXPECT_TRUE(PrefsUtility::LoadBool("OTHER_TEXT", false));
  _store.SetInt("AN_INT", 0);  // no string under the key: as absent
  EXPECT_TRUE(PrefsUtility::LoadBool("AN_INT", true));
}

TEST_F(PrefsUtilityTest, DecimalIsInvariantShortestTextThatRoundTrips) {
  // 0.1 + 0.2 needs all 17 digits: the shorter 0.3 would read back as a different double. The
  // loads are therefore compared exactly, without a tolerance.
  const std::pair<double, const char*> cases[] = {
      {1234.5, "1234.5"}, {100.0, "100"}, {-0.1, "-0.1"}, {0.1 + 0.2, "0.30000000000000004"}, {1e300, "1e+300"}};
  for (const auto& [value, text] : cases) {
    PrefsUtility::SaveDecimal("D", value);
    EXPECT_EQ(_store.GetString("D"), text);
    EXPECT_EQ(PrefsUtility::LoadDecimal("D", -1.0), value) << text;
  }
  EXPECT_EQ(PrefsUtility::LoadDecimal("ABSENT", 2.5), 2.5);
}

TEST_F(PrefsUtilityTest, UnreadableTextReadsAsTheDefaultWithAWarningNamingTheKey) {
  const DateTime fallback = DateTime::Local(2000, 1, 1, 16, 32);
  // The whole text has to be a number: a comma, a trailing letter, a leading space or a hex prefix
  // spoils it, and no part of it is used.
  for (const char* text : {"", "abc", "12,5", "1234.5x", " 12", "0x10"}) {
    _store.SetString("BAD_DECIMAL", text);
    Log::Capture capture;
    EXPECT_EQ(PrefsUtility::LoadDecimal("BAD_DECIMAL", 7.0), 7.0) << text;
    EXPECT_TRUE(capture.Contains("BAD_DECIMAL")) << text;
  }
  // The last one is a whole number whose kind bits say UTC but whose ticks lie past year 9999.
  for (const char* text : {"", "soon", "-1.5", "99999999999999999999", "4611686018427387903"}) {
    _store.SetString("BAD_DATE", text);
    Log::Capture capture;
    EXPECT_EQ(PrefsUtility::LoadDateTime("BAD_DATE", fallback), fallback) << text;
    EXPECT_TRUE(capture.Contains("BAD_DATE")) << text;
  }
}

TEST_F(PrefsUtilityTest, DateTimeIsTheDecimalTextOfItsBinaryForm) {
  // A local time is stored through its UTC ticks, so the expected text depends on the zone. JST-9
  // is the POSIX form for nine hours ahead of UTC.
  testing_support::ZoneGuard zone("JST-9");
  const DateTime houseAd = DateTime::Local(2000, 1, 1, 16, 32);
  PrefsUtility::SaveDateTime("TIME_KEY", houseAd);
  // This is -2^63, the mark of a local time, plus 630823087200000000 ticks of 100 ns since year 1.
  // Those ticks are 07:32 UTC, nine hours before 16:32.
  EXPECT_EQ(_store.GetString("TIME_KEY"), "-8592548949654775808");
  DateTime back = PrefsUtility::LoadDateTime("TIME_KEY", DateTime());
  EXPECT_EQ(back, houseAd);
  EXPECT_EQ(back.GetKind(), DateTime::Kind::Local);

  PrefsUtility::SaveDateTime("UTC_KEY", DateTime::Utc(2000, 1, 1, 7, 32));  // loads come back local
  EXPECT_EQ(PrefsUtility::LoadDateTime("UTC_KEY", DateTime()).ToIso8601(), "2000-01-01T16:32:00");
  EXPECT_EQ(PrefsUtility::LoadDateTime("ABSENT", houseAd), houseAd);
}

TEST_F(PrefsUtilityTest, ListsAndDictionariesRoundTripAndAbsentIsEmpty) {
  // The empty string, the non-ASCII text, the quote and the comma would expose a format that joins
  // entries without escaping; the int limits below would expose a narrowing step.
  const std::vector<std::string> strings = {"a", "", "中文", "quote\"comma,"};
  const std::vector<int32_t> ints = {0, -1, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()};
  const std::map<std::string, std::string> names = {{"x", "1"}, {"", "empty key"}, {"键", "值"}};
  const std::map<std::string, int32_t> counts = {{"a", 1}, {"b", -2}};
  PrefsUtility::SaveList("STRINGS", strings);
  PrefsUtility::SaveList("INTS", ints);
  PrefsUtility::SaveDictionary("NAMES", names);
  PrefsUtility::SaveDictionary("COUNTS", counts);
  EXPECT_EQ(PrefsUtility::LoadStringList("STRINGS"), strings);
  EXPECT_EQ(PrefsUtility::LoadIntList("INTS"), ints);
  EXPECT_EQ(PrefsUtility::LoadStringDictionary("NAMES"), names);
  EXPECT_EQ(PrefsUtility::LoadIntDictionary("COUNTS"), counts);
  PrefsUtility::SaveList("EMPTY", std::vector<int32_t>{});
  EXPECT_TRUE(PrefsUtility::LoadIntList("EMPTY").empty());

  // Started only now, to show that an absent collection is a normal case and logs nothing, unlike
  // an unreadable one.
  Log::Capture capture;
  EXPECT_TRUE(PrefsUtility::LoadStringList("ABSENT").empty());
  EXPECT_TRUE(PrefsUtility::LoadIntDictionary("ABSENT").empty());
  EXPECT_TRUE(capture.Lines().empty());
}

TEST_F(PrefsUtilityTest, UnreadableCollectionsLoadEmptyWithAWarning) {
  _store.SetString("NOT_BASE64", "###");
  _store.SetString("NOT_JSON", "bm90IGpzb24=");  // "not json"
  PrefsUtility::SaveList("STRINGS", std::vector<std::string>{"a"});
  PrefsUtility::SaveList("BIG_INTS", std::vector<std::string>{});
  // Planted straight in the store as base64 of JSON, the form that collections are kept in.
  _store.SetString("BIG_INTS", "WzUwMDAwMDAwMDBd");  // [5000000000], beyond int
  PrefsUtility::SaveDictionary("DICT", std::map<std::string, int32_t>{{"a", 1}});
  // The last rows load well-formed data as the wrong kind: strings as ints, a dictionary as a
  // list, int values as strings. The result is empty, with no entries converted or kept.
  const std::pair<const char*, bool (*)()> cases[] = {
      {"NOT_BASE64", [] { return PrefsUtility::LoadStringList("NOT_BASE64").empty(); }},
      {"NOT_JSON", [] { return PrefsUtility::LoadStringDictionary("NOT_JSON").empty(); }},
      {"STRINGS", [] { return PrefsUtility::LoadIntList("STRINGS").empty(); }},
      {"BIG_INTS", [] { return PrefsUtility::LoadIntList("BIG_INTS").empty(); }},
      {"DICT", [] { return PrefsUtility::LoadStringList("DICT").empty(); }},
      {"DICT", [] { return PrefsUtility::LoadStringDictionary("DICT").empty(); }},
  };
  for (const auto& [key, loadsEmpty] : cases) {
    // DICT occurs twice, so each case needs its own capture to prove its own warning.
    Log::Capture capture;
    EXPECT_TRUE(loadsEmpty()) << key;
    EXPECT_TRUE(capture.Contains(key)) << key;
  }
}

TEST_F(PrefsUtilityTest, TextThatIsNotUtf8IsRefusedAndLeavesTheOldValue) {
  PrefsUtility::SaveList("NAMES", std::vector<std::string>{"old"});
  Log::Capture capture;
  // The byte 0xff cannot occur in UTF-8. The space after it ends the hex escape; without it the b
  // of byte would be read as a further digit.
  PrefsUtility::SaveList("NAMES", std::vector<std::string>{"bad \xff byte"});
  EXPECT_TRUE(capture.Contains("NAMES"));
  EXPECT_EQ(PrefsUtility::LoadStringList("NAMES"), std::vector<std::string>{"old"});
}

TEST_F(PrefsUtilityTest, PlainSlotsUseTheDefaultWhenAbsentOrOfAnotherType) {
  PrefsUtility::SaveInt("I", -5);
  PrefsUtility::SaveFloat("F", 250.9f);
  PrefsUtility::SaveString("S", "s");
  EXPECT_EQ(PrefsUtility::LoadInt("I", 1), -5);
  EXPECT_EQ(PrefsUtility::LoadFloat("F", 100.0f), 250.9f);
  EXPECT_EQ(PrefsUtility::LoadString("S", "d"), "s");
  // A stored float is not converted: the result is the default 1, not 250.
  EXPECT_EQ(PrefsUtility::LoadInt("F", 1), 1);
  EXPECT_EQ(PrefsUtility::LoadFloat("ABSENT", 100.0f), 100.0f);
  EXPECT_EQ(PrefsUtility::LoadString("I", "d"), "d");
}

}  // namespace
}  // namespace slugger
