/*
 * Keeps a list of distinct positive scores, sorted best first and no longer than _length. Read
 * builds it from the file and Enter maintains it; both restore the order before they cut the tail,
 * so what is dropped is always the lowest.
 */
#include "standin/stand_in_leaderboard_book.h"

#include <algorithm>
#include <limits>
#include <system_error>

#include <nlohmann/json.hpp>

#include "standin/stand_in_native_files.h"
#include "platform/log/log.h"

namespace slugger {
namespace {

// Best first; equal scores keep the order they were entered in.
void Sort(std::vector<StandInLeaderboardBook::Entry>& entries) {
  std::stable_sort(
      entries.begin(), entries.end(),
      [](const StandInLeaderboardBook::Entry& a, const StandInLeaderboardBook::Entry& b) { return a.score > b.score; });
}

}  // namespace

// A length below 1 becomes 1. Enter relies on this: with a length of 0 it would call back() on an
// empty list.
StandInLeaderboardBook::StandInLeaderboardBook(std::filesystem::path dataDir, int length)
    : _length(static_cast<size_t>(std::max(length, 1))) {
  if (dataDir.empty()) return;
  _file = dataDir / FILE_NAME;
  Read();
}

void StandInLeaderboardBook::Read() {
  static constexpr std::string_view CONSEQUENCE = "starting with an empty book";
  const std::optional<nlohmann::json> document = ReadKeptJson(_file, "leaderboard", CONSEQUENCE);
  if (!document) return;
  const auto entries = document->is_object() ? document->find("entries") : document->end();
  if (!document->is_object() || entries == document->end() || !entries->is_array()) {
    SetWrongFileAside(_file, "leaderboard", "leaderboard file", CONSEQUENCE);
    return;
  }
  for (size_t i = 0; i < entries->size(); ++i) {
    const nlohmann::json& item = (*entries)[i];
    // The value is read as 64 bits and checked against the range of int before it is narrowed
    // below.
    const bool fits = item.is_object() && item.contains("score") && item["score"].is_number_integer() &&
                      item["score"].get<int64_t>() > 0 &&
                      item["score"].get<int64_t>() <= std::numeric_limits<int>::max() && item.contains("date") &&
                      item["date"].is_string();
    if (!fits) {
      Log::Error("leaderboard: " + _file.string() + ": /entries/" + std::to_string(i) +
                 " is not {\"score\": a positive whole number, \"date\": a text}; skipped");
      continue;
    }
    const Entry entry{static_cast<int>(item["score"].get<int64_t>()), item["date"].get<std::string>()};
    // Of entries with the same score the first in the file wins, with its date.
    const bool known =
        std::any_of(_entries.begin(), _entries.end(), [&](const Entry& e) { return e.score == entry.score; });
    if (!known) _entries.push_back(entry);
  }
  Sort(_entries);
  if (_entries.size() > _length) _entries.resize(_length);
}

bool StandInLeaderboardBook::Enter(int score, const std::string& date) {
  if (score <= 0) return false;
  if (std::any_of(_entries.begin(), _entries.end(), [&](const Entry& e) { return e.score == score; })) return false;
  // The last entry is the lowest. With a length of 3 and 900, 700, 500 in the book, 450 is
  // refused, while 800 goes in and pushes out 500.
  if (_entries.size() >= _length && _entries.back().score >= score) return false;
  _entries.push_back(Entry{score, date});
  Sort(_entries);
  if (_entries.size() > _length) _entries.resize(_length);
  Write();
  return true;
}

void StandInLeaderboardBook::Write() const {
  if (_file.empty()) return;
  nlohmann::json entries = nlohmann::json::array();
  for (const Entry& entry : _entries) entries.push_back({{"score", entry.score}, {"date", entry.date}});
  const nlohmann::json document = {{"entries", std::move(entries)}};
  std::string error;
  if (!WriteWholeFile(_file, document.dump(2) + "\n", error)) {
    Log::Error("leaderboard: " + error + "; the book holds for this run only");
  }
}

}  // namespace slugger
