/*
 * Turns the player's progress into a checksummed text and back. ENTRIES is the table behind every
 * step: Current reads through it, Write spells one "key value" line per row, Parse checks each
 * line against a row's key and range, and Apply stores by it. Values holds bare ints by row
 * position, so the table's order ties these methods together. Parse touches no stored data: it
 * returns a full set of values or a refusal with its reason, and storing them is Apply's separate
 * step.
 */
#include "services/progress_file.h"

#include <charconv>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "core/define.h"
#include "core/prefs_utility.h"
#include "core/user_data.h"

namespace slugger {
namespace {

constexpr int INT_MAX_VALUE = std::numeric_limits<int>::max();
constexpr std::string_view CHECKSUM_WORD = "crc32 ";
constexpr size_t CHECKSUM_DIGITS = 8;

// The special characters' claimed flags and the bonus bar, kept under keys of their own beside UserData's.
// The bar's key belongs to the results screen, which sits above this layer; the name is the stored one.
constexpr std::string_view KEY_BONUS_PROGRESS = "KEY_BONUS_PROGRESS";
constexpr int BONUS_PROGRESS_MAX = 99;
constexpr int FIRST_SPECIAL_CHARA = Define::MAX_LV_CHARA_IDX + 1;
constexpr int LAST_CHARA = static_cast<int>(Define::CHARA_NAME_LIST.size()) - 1;
// The table below spells one flag per special character.
static_assert(LAST_CHARA - FIRST_SPECIAL_CHARA + 1 == 9);

// The index is a template argument so that each instance is a function without parameters, which
// is how Current calls a row's `read`.
template <int INDEX>
int ReadSpecial() {
  return PrefsUtility::LoadInt(Define::SpecialCharaUnlockedKey(FIRST_SPECIAL_CHARA + INDEX), 0);
}
template <int INDEX>
void WriteSpecial(int value) {
  PrefsUtility::SaveInt(Define::SpecialCharaUnlockedKey(FIRST_SPECIAL_CHARA + INDEX), value);
}
int ReadBonus() { return PrefsUtility::LoadInt(KEY_BONUS_PROGRESS, 0); }
void WriteBonus(int value) { PrefsUtility::SaveInt(KEY_BONUS_PROGRESS, value); }

// Every value carried. The level and three upgrades start at 1; an index is held to its table; the
// recording mode's extra stadium is allowed, a file from such a device being as much the player's.
const std::array<ProgressFile::Entry, ProgressFile::ENTRY_COUNT> ENTRIES = {{
    {UserData::KEY_LEVEL, 1, INT_MAX_VALUE, UserData::CurrentLevel, UserData::SetCurrentLevel},
    {UserData::KEY_COINS, 0, INT_MAX_VALUE, UserData::Coins, UserData::SetCoins},
    {UserData::KEY_HIGH_SCORE_ALL, 0, INT_MAX_VALUE, UserData::HighScore, UserData::SetHighScore},
    {UserData::KEY_HIGH_SCORE_BALL, 0, INT_MAX_VALUE, UserData::HighScorePerBall, UserData::SetHighScorePerBall},
    {UserData::KEY_SCORE_TOTAL, 0, INT_MAX_VALUE, UserData::ScoreTotal, UserData::SetScoreTotal},
    {UserData::PLAY_COUNT_KEY, 0, INT_MAX_VALUE, UserData::PlayCount, UserData::SetPlayCount},
    {UserData::KEY_NEW_ENEMY_INDEX, 0, Define::TOTAL_ENEMY, UserData::NewEnemyIndex, UserData::SetNewEnemyIndex},
    {UserData::KEY_POWER_LEVEL, 1, INT_MAX_VALUE, UserData::PowerLevel, UserData::SetPowerLevel},
    {UserData::KEY_POWER_PRICE, 0, INT_MAX_VALUE, UserData::PowerPrice, UserData::SetPowerPrice},
    {UserData::KEY_ENERGY_LEVEL, 1, INT_MAX_VALUE, UserData::EnergyLevel, UserData::SetEnergyLevel},
    {UserData::KEY_ENERGY_PRICE, 0, INT_MAX_VALUE, UserData::EnergyPrice, UserData::SetEnergyPrice},
    {UserData::KEY_OFFLINE_LEVEL, 1, INT_MAX_VALUE, UserData::OfflineLevel, UserData::SetOfflineLevel},
    {UserData::KEY_OFFLINE_PRICE, 0, INT_MAX_VALUE, UserData::OfflinePrice, UserData::SetOfflinePrice},
    {UserData::KEY_COUNT_PITCHER_BALL, 0, INT_MAX_VALUE, UserData::CountPitcherBall, UserData::SetCountPitcherBall},
    {UserData::KEY_FREE_UP_MAIN_BUTTON_INDEX, -1, 2, UserData::FreeUpMainButtonIndex,
     UserData::SetFreeUpMainButtonIndex},
    {UserData::KEY_CURRENT_CHARA_INDEX, 0, LAST_CHARA, UserData::CharaIndex, UserData::SetCharaIndex},
    {UserData::KEY_CHARA_UNLOCKED_COUNT, 0, Define::MAX_LV_CHARA_IDX, UserData::CharaUnlockedIndex,
     UserData::SetCharaUnlockedIndex},
    {UserData::KEY_UNLOCKED_ALL_SPECIAL_CHARA, 0, 1, UserData::IsUnlockedAllSpecial, UserData::SetIsUnlockedAllSpecial},
    {UserData::KEY_CURRENT_STADIUM_INDEX, 0, Define::MAX_STADIUM_IDX_VIDEO, UserData::StadiumIndex,
     UserData::SetStadiumIndex},
    {UserData::KEY_STADIUM_UNLOCKED_COUNT, 0, Define::MAX_STADIUM_IDX_VIDEO, UserData::StadiumUnlockedIndex,
     UserData::SetStadiumUnlockedIndex},
    {KEY_BONUS_PROGRESS, 0, BONUS_PROGRESS_MAX, ReadBonus, WriteBonus},
    {"KEY_SPECIAL_CHARA_27_UNLOCKED", 0, 1, ReadSpecial<0>, WriteSpecial<0>},
    {"KEY_SPECIAL_CHARA_28_UNLOCKED", 0, 1, ReadSpecial<1>, WriteSpecial<1>},
    {"KEY_SPECIAL_CHARA_29_UNLOCKED", 0, 1, ReadSpecial<2>, WriteSpecial<2>},
    {"KEY_SPECIAL_CHARA_30_UNLOCKED", 0, 1, ReadSpecial<3>, WriteSpecial<3>},
    {"KEY_SPECIAL_CHARA_31_UNLOCKED", 0, 1, ReadSpecial<4>, WriteSpecial<4>},
    {"KEY_SPECIAL_CHARA_32_UNLOCKED", 0, 1, ReadSpecial<5>, WriteSpecial<5>},
    {"KEY_SPECIAL_CHARA_33_UNLOCKED", 0, 1, ReadSpecial<6>, WriteSpecial<6>},
    {"KEY_SPECIAL_CHARA_34_UNLOCKED", 0, 1, ReadSpecial<7>, WriteSpecial<7>},
    {"KEY_SPECIAL_CHARA_35_UNLOCKED", 0, 1, ReadSpecial<8>, WriteSpecial<8>},
}};

// Row positions in ENTRIES, used by the named getters of Values; reordering the table's first
// three rows means changing these too.
constexpr size_t LEVEL = 0;
constexpr size_t COINS = 1;
constexpr size_t BEST_DISTANCE = 2;

// Pads with zeros to eight lowercase digits, so 0x1a2b becomes "00001a2b". The fixed width lets
// Parse cut the checksum line off by length alone.
std::string Hex8(uint32_t value) {
  char text[CHECKSUM_DIGITS + 1];
  std::snprintf(text, sizeof text, "%08x", value);
  return text;
}

// Accepts a number only when it fills the whole text: "12" and "-1" pass, while "12x", " 12" and
// "+12" fail. A number too large for T fails as well.
template <class T>
bool ParseWhole(std::string_view text, T& value) {
  if (text.empty()) return false;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

ProgressFile::Parsed Refuse(ProgressFile::Refusal refusal, std::string why) {
  ProgressFile::Parsed parsed;
  parsed.refusal = refusal;
  parsed.why = std::move(why);
  return parsed;
}

}  // namespace

const std::array<ProgressFile::Entry, ProgressFile::ENTRY_COUNT>& ProgressFile::Entries() { return ENTRIES; }

int ProgressFile::Values::Level() const { return values[LEVEL]; }
int ProgressFile::Values::Coins() const { return values[COINS]; }
int ProgressFile::Values::BestDistance() const { return values[BEST_DISTANCE]; }

ProgressFile::Values ProgressFile::Current() {
  Values current;
  for (size_t i = 0; i < ENTRY_COUNT; ++i) current.values[i] = ENTRIES[i].read();
  return current;
}

// Checks no ranges, so the values should already have passed Parse or come from Current.
void ProgressFile::Apply(const Values& values) {
  // The store first, every value, with no event in between; then the setters again, which write the same
  // values and raise each event, so no listener sees a progress half carried over.
  for (size_t i = 0; i < ENTRY_COUNT; ++i) PrefsUtility::SaveInt(ENTRIES[i].key, values.values[i]);
  for (size_t i = 0; i < ENTRY_COUNT; ++i) ENTRIES[i].write(values.values[i]);
}

std::string ProgressFile::Write(const Values& values) {
  std::string text = std::string(MARK) + " " + std::to_string(VERSION) + "\n";
  for (size_t i = 0; i < ENTRY_COUNT; ++i) {
    text += std::string(ENTRIES[i].key) + " " + std::to_string(values.values[i]) + "\n";
  }
  // `text` is complete here, so the checksum covers the mark line, every value line and the
  // newline that ends the last of them, exactly what Parse takes as the body.
  return text + std::string(CHECKSUM_WORD) + Hex8(Crc32(text)) + "\n";
}

// Checks run from the outside in, and the first failure decides the refusal: mark and size,
// checksum, version, then the lines. The version is judged before the lines because a newer format
// may hold keys this table does not know. As the checksum comes earlier still, a newer file is
// named Newer only if it ends in the same kind of checksum line.
ProgressFile::Parsed ProgressFile::Parse(std::string_view text) {
  // Ours at all: the mark opens the file.
  const std::string opening = std::string(MARK) + " ";
  if (text.size() > MAX_BYTES || text.substr(0, opening.size()) != opening) {
    return Refuse(Refusal::Foreign, "it is not a progress file (it does not begin with \"" + std::string(MARK) + "\")");
  }
  // Whole: the last line is the checksum of everything before it.
  const size_t checksumLength = CHECKSUM_WORD.size() + CHECKSUM_DIGITS + 1;
  // The checksum line has a fixed length of 15 bytes: 6 for the word with its space, 8 digits and
  // the newline. A shorter text would make the subtraction below wrap around.
  if (text.size() < checksumLength || text.back() != '\n') {
    return Refuse(Refusal::Damaged, "it is damaged: its last line is not a checksum");
  }
  const std::string_view body = text.substr(0, text.size() - checksumLength);
  const std::string_view checksumLine = text.substr(body.size());
  // The body must end in a newline, so that the checksum starts a line of its own. A file whose
  // line ends became "\r\n" fails here, because the cut then lands one byte into the checksum
  // word.
  if ((!body.empty() && body.back() != '\n') || checksumLine.substr(0, CHECKSUM_WORD.size()) != CHECKSUM_WORD) {
    return Refuse(Refusal::Damaged, "it is damaged: its last line is not a checksum");
  }
  const std::string stated(checksumLine.substr(CHECKSUM_WORD.size(), CHECKSUM_DIGITS));
  const std::string actual = Hex8(Crc32(body));
  // Compared as text, so the digits must be spelled as Hex8 spells them; uppercase letters do not
  // match.
  if (stated != actual) {
    return Refuse(Refusal::Damaged, "it is damaged: its checksum is " + stated + " but its contents give " + actual);
  }

  std::vector<std::string_view> lines;
  // The body was found to end in a newline, so each search succeeds and no partial line is left
  // over.
  for (size_t start = 0; start < body.size();) {
    const size_t end = body.find('\n', start);
    lines.push_back(body.substr(start, end - start));
    start = end + 1;
  }
  int version = 0;
  // Zero and negative numbers count as damage; any version from 1 up to VERSION is read by the
  // same rules below.
  if (!ParseWhole(lines[0].substr(opening.size()), version) || version < 1) {
    return Refuse(Refusal::Damaged, "it is damaged: its version \"" + std::string(lines[0].substr(opening.size())) +
                                        "\" is not a version");
  }
  if (version > VERSION) {
    return Refuse(Refusal::Newer, "it was written by a newer version of the game (format " + std::to_string(version) +
                                      "; this game reads format " + std::to_string(VERSION) + ")");
  }

  Parsed parsed;
  std::array<bool, ENTRY_COUNT> seen{};
  for (size_t n = 1; n < lines.size(); ++n) {
    const std::string_view line = lines[n];
    const size_t space = line.find(' ');
    const std::string key(line.substr(0, space));
    size_t i = 0;
    while (i < ENTRY_COUNT && ENTRIES[i].key != key) ++i;
    // Without a space the whole line became the key. Refusing it here also keeps `space + 1` below
    // from wrapping around to 0. A blank line ends here too.
    if (space == std::string_view::npos || i == ENTRY_COUNT) {
      return Refuse(Refusal::Damaged,
                    "it is damaged: line " + std::to_string(n + 1) + " holds no value of the progress");
    }
    if (seen[i]) return Refuse(Refusal::Damaged, "it is damaged: it holds " + key + " twice");
    seen[i] = true;
    const std::string_view valueText = line.substr(space + 1);
    // Wider than the int that is stored, so that 3000000000 coins is still read and refused as
    // OutOfRange with its value shown. Only a number beyond long long is refused as Damaged.
    long long value = 0;
    if (!ParseWhole(valueText, value)) {
      return Refuse(Refusal::Damaged,
                    "it is damaged: " + key + " is \"" + std::string(valueText) + "\", not a whole number");
    }
    const Entry& entry = ENTRIES[i];
    if (value < entry.min || value > entry.max) {
      // A maximum of INT_MAX_VALUE means the row has no limit of its own, so only the minimum is
      // named: a level of 0 gives "at least 1", a bonus bar of 100 gives "0 to 99".
      const std::string range = entry.max == INT_MAX_VALUE
                                    ? "at least " + std::to_string(entry.min)
                                    : std::to_string(entry.min) + " to " + std::to_string(entry.max);
      ProgressFile::Parsed refused =
          Refuse(Refusal::OutOfRange, key + " is " + std::to_string(value) + ", outside its range (" + range + ")");
      // Only this refusal fills `fault`, with the bare key and value, such as "KEY_BONUS_PROGRESS
      // = 100".
      refused.fault = key + " = " + std::to_string(value);
      return refused;
    }
    // The value lies within the row's range, so the cast to int loses nothing.
    parsed.values.values[i] = static_cast<int>(value);
  }
  // A missing row is refused instead of defaulted, so a file cannot carry over just part of the
  // progress. The message names the first one missing in table order.
  for (size_t i = 0; i < ENTRY_COUNT; ++i) {
    if (!seen[i]) return Refuse(Refusal::Damaged, "it is damaged: it lacks " + std::string(ENTRIES[i].key));
  }
  return parsed;
}

std::string_view ProgressFile::RefusalName(Refusal refusal) {
  // With no default label, a compiler that warns about switches can point out a Refusal added
  // without a name; the last return serves values that match no case.
  switch (refusal) {
    case Refusal::None: return "none";
    case Refusal::Unreadable: return "unreadable";
    case Refusal::Foreign: return "foreign";
    case Refusal::Damaged: return "damaged";
    case Refusal::Newer: return "newer";
    case Refusal::OutOfRange: return "out-of-range";
    case Refusal::NotSaved: return "not-saved";
  }
  return "none";
}

// The common CRC-32 of zip and PNG, in its reflected form: "123456789" gives cbf43926 and an empty
// input gives 0. Changing the polynomial, the starting value or the final inversion would make
// files already written read as damaged.
uint32_t ProgressFile::Crc32(std::string_view bytes) {
  // Built once, on the first call. Each slot holds the result of eight single-bit steps for one
  // byte value.
  static const std::array<uint32_t, 256> table = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t n = 0; n < 256; ++n) {
      uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  uint32_t crc = 0xFFFFFFFFu;
  // The low byte of the running value, combined with the next input byte, picks the slot that
  // replaces eight bit steps.
  for (unsigned char byte : bytes) crc = table[(crc ^ byte) & 0xFFu] ^ (crc >> 8);
  return crc ^ 0xFFFFFFFFu;
}

}  // namespace slugger
