// StandInLeaderboardBook: this device's best distances, best first, each with the date it was entered,
// kept in "leaderboard.json" in the data directory (without one, for the run only). A distance already
// in the book is not entered again (the player's best is offered each time the leaderboard opens), and
// only the best `length` are kept.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace slugger {

class StandInLeaderboardBook {
 public:
  static constexpr const char* FILE_NAME = "leaderboard.json";

  struct Entry {
    int score = 0;
    std::string date;  // "YYYY-MM-DD", local
    bool operator==(const Entry&) const = default;
  };

  // Reads the book from `dataDir`. A file that cannot be read is logged and set aside; entries that are
  // not a positive score with a date are logged and skipped.
  StandInLeaderboardBook(std::filesystem::path dataDir, int length);

  // Enters a distance; false when it is not entered (not positive, already in the book, or below every
  // kept one in a full book). The file is written when the book changed.
  bool Enter(int score, const std::string& date);

  const std::vector<Entry>& Entries() const { return _entries; }

 private:
  void Read();
  void Write() const;

  std::filesystem::path _file;  // empty: nothing is written
  size_t _length;
  std::vector<Entry> _entries;
};

}  // namespace slugger
