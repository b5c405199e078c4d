/*
 * Feeds scores into the book and presents it. Both ways in, a reported score and the stored best
 * read on opening, go through EnterScore, and the book itself turns down repeats and scores that
 * are too low.
 */
#include "standin/stand_in_leaderboard_service.h"

#include <vector>

#include "platform/device/device.h"
#include "platform/log/log.h"
#include "platform/prefs/prefs.h"
#include "platform/text/text_format.h"
#include "platform/ui/localization.h"

namespace slugger {
namespace {

constexpr const char* LEADERBOARD_PANEL = "Prefabs/Native/Leaderboard";

}  // namespace

// The book takes its length from the settings once, here.
StandInLeaderboardService::StandInLeaderboardService(StandInNativeHost& host)
    : _host(host), _book(host.Context().device.DataDir(), host.Settings().leaderboardLength) {}

void StandInLeaderboardService::EnterScore(int score, std::string_view from) {
  if (_book.Enter(score, _host.Today()))
    Log::Info("leaderboard: " + std::to_string(score) + " entered from " + std::string(from));
}

void StandInLeaderboardService::ShowLeaderBoard() {
  const std::string& key = _host.Settings().bestDistanceKey;
  // A preference that was never set gives 0, which the book refuses, so a new player adds no row.
  EnterScore(Prefs::Store().GetInt(key, 0), key);
  if (_host.Mode() == StandInNativeMode::Panels) {
    ShowPanel();
    // Still empty when the panel could not be opened; the list then goes to the log instead.
    if (_panel) return;
  }
  std::string line = "showLeaderBoard: this device's best distances:";
  const std::vector<StandInLeaderboardBook::Entry>& entries = _book.Entries();
  if (entries.empty()) line += " none yet";
  for (size_t i = 0; i < entries.size(); ++i) {
    line += (i ? ", " : " ") + std::to_string(i + 1) + ". " + std::to_string(entries[i].score) + " (" +
            entries[i].date + ")";
  }
  Log::Info(line);
}

void StandInLeaderboardService::ShowPanel() {
  // A panel that is already open is kept and only gets fresh rows, so its close handler is
  // attached once per panel.
  if (!_panel) {
    _panel = _host.OpenPanel(LEADERBOARD_PANEL);
    StandInNativePanel* panel = _panel.Get();
    if (panel == nullptr) return;
    _host.OnPanelEvent(panel->closed(), *panel, [this] { _host.ClosePanel(_panel); });
  }
  _panel->SetMessage(Rows());
}

std::string StandInLeaderboardService::Rows() const {
  const std::vector<StandInLeaderboardBook::Entry>& entries = _book.Entries();
  if (entries.empty()) return Localization::Get("NativeLeaderboardEmpty");
  const std::string format = Localization::Get("NativeLeaderboardRow");
  std::string rows;
  for (size_t i = 0; i < entries.size(); ++i) {
    if (i) rows += "\n";
    // The format receives the place, counted from 1, then the score and the date.
    rows += FormatText(format, {std::to_string(i + 1), std::to_string(entries[i].score), entries[i].date});
  }
  return rows;
}

void StandInLeaderboardService::ReportScore(int32_t ranking, int32_t score) {
  Log::Info("reportScore: ranking " + std::to_string(ranking) + ", score " + std::to_string(score));
  EnterScore(score, "ranking " + std::to_string(ranking));
}

}  // namespace slugger
