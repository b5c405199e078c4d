// StandInNativeSettings: what a desktop player can tune of the native stand-in, read from one JSON
// file ("native.json" in the data directory). Every value has a default, so a missing file, a missing
// key or a value that cannot be used leaves the side working as shipped.
#pragma once

#include <filesystem>
#include <string>

namespace slugger {

struct StandInNativeSettings {
  // "loadSeconds": how long a rewarded video takes to load when panels are shown.
  double loadSeconds = 2.0;
  // "videoSeconds": how long a rewarded video plays before it counts as watched.
  double videoSeconds = 6.0;
  // "firstInterstitialGame", "interstitialEvery": the optional advert after a game shows at play count
  // firstInterstitialGame and every interstitialEvery games after it (3, 6, 9 ...). Both at least 1.
  int firstInterstitialGame = 3;
  int interstitialEvery = 3;
  // "closeAfterSeconds": how long an interstitial shows before its close control appears.
  double closeAfterSeconds = 3.0;
  // "autoAnswerSeconds": how long an advert takes to answer by itself in Auto mode.
  double autoAnswerSeconds = 0.5;
  // "reviewMode": what OnInitNative reports at start-up.
  bool reviewMode = false;
  // "storeUrl", "webUrlJapanese", "webUrl": the only addresses the side ever opens (http or https).
  std::string storeUrl = "https://play.google.com/store/apps/details?id=com.skylineslugger.game";
  std::string webUrlJapanese = "https://skylineslugger.example/ja/";
  std::string webUrl = "https://skylineslugger.example/";
  // "bestDistanceKey": the int preference holding the player's best distance, which the leaderboard
  // enters when it opens. The side knows no game key of its own: the game hands its key in as the
  // default (Load).
  std::string bestDistanceKey;
  // "leaderboardLength": how many best distances the leaderboard keeps (at least 1).
  int leaderboardLength = 10;

  // Whether the optional advert after the game with this play count is shown.
  bool ShowsInterstitialAt(int playCount) const;

  // The settings of `file` over `defaults`. A missing file gives the defaults (one Info line). An unreadable file, or a
  // key whose value has the wrong type or is out of range, is logged with the file, the key and what was
  // wrong, and the default is kept for it; an unknown key is logged as a warning.
  static StandInNativeSettings Load(const std::filesystem::path& file, StandInNativeSettings defaults);
};

}  // namespace slugger
