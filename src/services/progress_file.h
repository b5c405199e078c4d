// ProgressFile: the carried form of the player's progress, a small text file one device writes and another
// reads back. It holds every value of the progress (level, coins, upgrades, high scores, counters, what
// the player has unlocked and selected) and none of this device's own settings (sounds, haptics, comfort
// and display options, consent, tuning).
//
// The text, in UTF-8 with "\n" line ends:
//   slugger-progress 1           the mark and the format version
//   KEY_LEVEL 12                 one line per value: its store key, a space, a decimal int
//   ...
//   crc32 1a2b3c4d               CRC-32 (IEEE) of every byte before this line, eight lowercase hex digits
// Every version keeps the first line's mark and the last line's checksum as they are, so a reader tells a
// file of a later version (its checksum holds, its version is higher) from a damaged one (its checksum does
// not hold) and from a file that is not ours at all (no mark).
// Main thread only (the live values are read and written through UserData and the preference store).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace slugger {

class ProgressFile {
 public:
  ProgressFile() = delete;

  static constexpr std::string_view MARK = "slugger-progress";
  static constexpr int VERSION = 1;
  // Far more than a file of ours holds; anything larger is not one and is not read into memory.
  static constexpr size_t MAX_BYTES = 64 * 1024;

  // One carried value: its key in the store and the range a value of it may take.
  struct Entry {
    std::string_view key;
    int min;
    int max;
    int (*read)();
    void (*write)(int);
  };
  static constexpr size_t ENTRY_COUNT = 30;
  static const std::array<Entry, ENTRY_COUNT>& Entries();

  // The values of one progress, in the order of Entries.
  struct Values {
    std::array<int, ENTRY_COUNT> values{};
    int Level() const;
    int Coins() const;
    // The best distance of one game.
    int BestDistance() const;
  };

  // Unreadable (the file is missing or cannot be read) and NotSaved (an accepted import that did not
  // reach the device) are the transfer's own, never Parse's.
  enum class Refusal { None, Unreadable, Foreign, Damaged, Newer, OutOfRange, NotSaved };

  struct Parsed {
    Refusal refusal = Refusal::None;
    // Why, in words that name the value or the line at fault; empty when read.
    std::string why;
    // For OutOfRange, the value at fault as "KEY = VALUE".
    std::string fault;
    Values values;
  };

  // The progress of this run as it stands.
  static Values Current();
  // Writes every value into the store's memory, then raises the progress's change events with them, so a
  // listener already sees the whole progress; values must have come from Parse or Current.
  static void Apply(const Values& values);

  static std::string Write(const Values& values);
  static Parsed Parse(std::string_view text);

  // The refusal's name as the script driver answers it ("unreadable", "foreign", "damaged", "newer",
  // "out-of-range", "not-saved").
  static std::string_view RefusalName(Refusal refusal);

  // CRC-32 of the IEEE polynomial (the checksum's algorithm), for the file's writers and tests.
  static uint32_t Crc32(std::string_view bytes);
};

}  // namespace slugger
