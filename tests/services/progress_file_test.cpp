// The progress file's form: what it carries, that it reads back exactly, and that a file not ours, a
// damaged one, one of a later version or one holding a value out of range is refused, naming why.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "core/define.h"
#include "core/prefs_utility.h"
#include "core/user_data.h"
#include "platform/prefs/prefs.h"
#include "platform/scene/life_token.h"
#include "services/progress_file.h"

namespace slugger {
namespace {

using Refusal = ProgressFile::Refusal;

// A progress with a distinct value in every entry, each within its range.
ProgressFile::Values Sample() {
  ProgressFile::Values values;
  for (size_t i = 0; i < ProgressFile::ENTRY_COUNT; ++i) {
    const ProgressFile::Entry& entry = ProgressFile::Entries()[i];
    // Wide ranges get a value that shifts with the index, so two entries swapped on the way would
    // show: with a minimum of 0, entry 5 gets 8. The width of 40 leaves room for the offset of 3
    // plus the index. Narrow ranges, such as a flag's, take their maximum, which is still
    // accepted.
    values.values[i] = entry.max - entry.min >= 40 ? entry.min + 3 + static_cast<int>(i) : entry.max;
  }
  return values;
}

// `text` with the line of `key` set to `value` and the checksum made to hold again.
std::string WithLine(std::string text, const std::string& key, const std::string& value) {
  // The newline before the key and the space after it match a whole key at the start of its line.
  // The key must be present: a failed search gives npos, and npos + 1 wraps to 0, which would
  // overwrite the header line instead.
  const size_t at = text.find("\n" + key + " ") + 1;
  const size_t end = text.find('\n', at);
  text.replace(at, end - at, key + " " + value);
  // The old checksum line is dropped before the new sum is taken, as the sum covers just what
  // stands above that line.
  const std::string body = text.substr(0, text.rfind("crc32 "));
  char sum[9];
  std::snprintf(sum, sizeof sum, "%08x", ProgressFile::Crc32(body));
  return body + "crc32 " + sum + "\n";
}

// `body` must end with a newline, or the checksum line would run on from the last entry. With a
// sum that holds, Parse gets as far as the defect a test has put in the text.
std::string Resealed(const std::string& body) {
  char sum[9];
  std::snprintf(sum, sizeof sum, "%08x", ProgressFile::Crc32(body));
  return body + "crc32 " + sum + "\n";
}

// The store is declared first because the use refers to it; both are new for each test, so values
// do not carry over.
class ProgressFileTest : public ::testing::Test {
 protected:
  PrefStore _store{std::filesystem::path()};
  Prefs::Use _use{_store};
};

TEST_F(ProgressFileTest, CarriesTheWholeProgressAndNoneOfTheDevicesSettings) {
  UserData::SetCurrentLevel(14);
  UserData::SetCoins(3210);
  UserData::SetHighScore(987);
  UserData::SetPlayCount(33);
  PrefsUtility::SaveInt(Define::SpecialCharaUnlockedKey(31), 1);
  PrefsUtility::SaveInt("KEY_BONUS_PROGRESS", 42);
  // Changed on purpose, so that the settings are shown to stay out even when the player has
  // touched one.
  UserData::SetIsMute(true);
  const std::string text = ProgressFile::Write(ProgressFile::Current());
  EXPECT_TRUE(text.starts_with("slugger-progress 1\nKEY_LEVEL 14\nKEY_COINS 3210\nKEY_HIGH_SCORE_ALL 987\n")) << text;
  // The power price and the free-up index were not set above: an entry without a saved value is
  // still written, with its default.
  for (const char* carried : {"PLAY_COUNT_KEY 33\n", "KEY_SPECIAL_CHARA_31_UNLOCKED 1\n", "KEY_BONUS_PROGRESS 42\n",
                              "KEY_POWER_PRICE 100\n", "KEY_FREE_UP_MAIN_BUTTON_INDEX -1\n"}) {
    EXPECT_NE(text.find(carried), std::string::npos) << carried;
  }
  for (const char* left : {"IS_MUTE", "IS_VIBRATE", "OPTION_", "GDPR", "HOUSEAD", "Coin_B", "Key_next_date_reward"}) {
    EXPECT_EQ(text.find(left), std::string::npos) << left;
  }
  // The special characters' keys are the ones the picker and the bonus bar read.
  for (int chara = Define::MAX_LV_CHARA_IDX + 1; chara < static_cast<int>(Define::CHARA_NAME_LIST.size()); ++chara) {
    EXPECT_NE(text.find("\n" + Define::SpecialCharaUnlockedKey(chara) + " "), std::string::npos) << chara;
  }
}

TEST_F(ProgressFileTest, ReadsBackWhatItWrote) {
  const ProgressFile::Values sample = Sample();
  const ProgressFile::Parsed parsed = ProgressFile::Parse(ProgressFile::Write(sample));
  ASSERT_EQ(parsed.refusal, Refusal::None) << parsed.why;
  EXPECT_EQ(parsed.values.values, sample.values);

  // Applied and read from the store again, every value lands under its own key.
  ProgressFile::Apply(sample);
  EXPECT_EQ(ProgressFile::Current().values, sample.values);
}

TEST_F(ProgressFileTest, AnyDamagedByteIsRefusedAndALaterVersionIsToldApart) {
  const std::string good = ProgressFile::Write(Sample());
  for (size_t at = 0; at < good.size(); ++at) {
    // Each mask flips one bit. 0x20 also switches the case of a letter, so a checksum digit 'a'
    // turned into 'A' must be refused too. A flip in the header's opening word can make the file
    // Foreign instead of Damaged, hence the two accepted answers.
    for (unsigned char flip : {0x01, 0x20, 0x80}) {
      std::string bad = good;
      bad[at] = static_cast<char>(bad[at] ^ flip);
      const ProgressFile::Parsed parsed = ProgressFile::Parse(bad);
      ASSERT_TRUE(parsed.refusal == Refusal::Damaged || parsed.refusal == Refusal::Foreign)
          << "byte " << at << " ^ " << int(flip) << ": " << ProgressFile::RefusalName(parsed.refusal);
    }
  }
  // Even the final newline counts as part of a whole file.
  EXPECT_EQ(ProgressFile::Parse(good.substr(0, good.size() - 1)).refusal, Refusal::Damaged);
  EXPECT_EQ(ProgressFile::Parse(good.substr(0, good.size() / 2)).refusal, Refusal::Damaged);

  // A later format whose checksum holds is newer, not damaged; what it holds beyond ours does not matter.
  std::string later = good.substr(0, good.rfind("crc32 "));
  later.replace(0, std::string("slugger-progress 1").size(), "slugger-progress 2");
  later += "KEY_SOMETHING_NEW 5\n";
  const ProgressFile::Parsed newer = ProgressFile::Parse(Resealed(later));
  EXPECT_EQ(newer.refusal, Refusal::Newer);
  EXPECT_NE(newer.why.find("format 2"), std::string::npos) << newer.why;
}

TEST_F(ProgressFileTest, RefusesFilesThatAreNotOursOrNotWhole) {
  const std::string good = ProgressFile::Write(Sample());
  const std::string body = good.substr(0, good.rfind("crc32 "));
  struct Case {
    std::string text;
    Refusal refusal;
    std::string named;
  };
  // Foreign: the opening word must match and be followed by a space, and a text over MAX_BYTES is
  // refused even if it does; replacing 17 characters by 17 keeps that one at MAX_BYTES + 1.
  // Damaged: apart from the body with no checksum, these are resealed so that the checksum is not
  // what fails. OutOfRange: whole numbers outside the entry's range, including 99999999999, which
  // is too large for a 32-bit int, whereas 12x is malformed and so Damaged.
  const std::vector<Case> cases = {
      {"", Refusal::Foreign, "not a progress file"},
      {"{\"coins\": 5}\n", Refusal::Foreign, "not a progress file"},
      {"slugger-progressive 1\n" + good.substr(good.find('\n') + 1), Refusal::Foreign, "not a progress file"},
      {std::string(ProgressFile::MAX_BYTES + 1, 's').replace(0, 17, "slugger-progress "), Refusal::Foreign, ""},
      {body, Refusal::Damaged, "checksum"},
      {Resealed("slugger-progress x\n" + body.substr(body.find('\n') + 1)), Refusal::Damaged, "version"},
      {Resealed(body.substr(0, body.rfind("KEY_SPECIAL_CHARA_35"))), Refusal::Damaged,
       "lacks KEY_SPECIAL_CHARA_35_UNLOCKED"},
      {Resealed(body + "KEY_COINS 5\n"), Refusal::Damaged, "KEY_COINS twice"},
      {Resealed(body + "KEY_GEMS 5\n"), Refusal::Damaged, "line 32"},
      {WithLine(good, "KEY_COINS", "12x"), Refusal::Damaged, "KEY_COINS"},
      {WithLine(good, "KEY_COINS", "99999999999"), Refusal::OutOfRange, "KEY_COINS"},
      {WithLine(good, "KEY_COINS", "-1"), Refusal::OutOfRange, "KEY_COINS is -1"},
      {WithLine(good, "KEY_LEVEL", "0"), Refusal::OutOfRange, "KEY_LEVEL is 0"},
      {WithLine(good, "KEY_POWER_LEVEL", "0"), Refusal::OutOfRange, "KEY_POWER_LEVEL"},
      {WithLine(good, "KEY_CURRENT_CHARA_INDEX", "36"), Refusal::OutOfRange, "KEY_CURRENT_CHARA_INDEX is 36"},
      {WithLine(good, "KEY_CHARA_UNLOCKED_COUNT", "27"), Refusal::OutOfRange, "KEY_CHARA_UNLOCKED_COUNT"},
      {WithLine(good, "KEY_CURRENT_STADIUM_INDEX", "7"), Refusal::OutOfRange, "KEY_CURRENT_STADIUM_INDEX"},
      {WithLine(good, "KEY_FREE_UP_MAIN_BUTTON_INDEX", "3"), Refusal::OutOfRange, "(-1 to 2)"},
      {WithLine(good, "KEY_SPECIAL_CHARA_30_UNLOCKED", "2"), Refusal::OutOfRange, "KEY_SPECIAL_CHARA_30"},
      {WithLine(good, "KEY_BONUS_PROGRESS", "100"), Refusal::OutOfRange, "KEY_BONUS_PROGRESS"},
  };
  for (const Case& c : cases) {
    const ProgressFile::Parsed parsed = ProgressFile::Parse(c.text);
    EXPECT_EQ(ProgressFile::RefusalName(parsed.refusal), ProgressFile::RefusalName(c.refusal)) << c.named << parsed.why;
    EXPECT_NE(parsed.why.find(c.named), std::string::npos) << parsed.why;
  }
  // The range's edges themselves are taken.
  EXPECT_EQ(ProgressFile::Parse(WithLine(good, "KEY_LEVEL", "1")).refusal, Refusal::None);
  // Its neighbour 36 is refused above, so the limit lies exactly here.
  EXPECT_EQ(ProgressFile::Parse(WithLine(good, "KEY_CURRENT_CHARA_INDEX", "35")).refusal, Refusal::None);
  EXPECT_EQ(ProgressFile::Parse(WithLine(good, "KEY_COINS", "2147483647")).refusal, Refusal::None);
}

TEST_F(ProgressFileTest, ListenersSeeTheWholeProgressOnceApplied) {
  const ProgressFile::Values sample = Sample();
  // Holds copies taken at the moment of the event. Were the level's event raised before the later
  // entries were written, the copy would keep their old values and differ from the sample.
  std::vector<ProgressFile::Values> seen;
  struct Listener {
    LifeHandle life = MakeLife();
    const LifeHandle& Life() const { return life; }
  } listener;
  // The level is the first value written: its listener must already find the last one in place.
  UserData::OnChangeCurrentLevel().Subscribe(listener, [&](int) { seen.push_back(ProgressFile::Current()); });
  ProgressFile::Apply(sample);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].values, sample.values);
}

}  // namespace
}  // namespace slugger
