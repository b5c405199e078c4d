// OfflineRewardManager: coins for the time away. While the play scene waits on the title, once per stay
// in the foreground, it reads the moment saved when the game last went to the background or quit; after
// 15 minutes or more it opens the pop-up with one coin per whole minute (at most 180) for each offline
// level plus one, taken plainly or tripled through a rewarded video, and pays through the coin fly-in.
//
// Contracts:
// - The component stays active while the pop-up (_cointainer) is out of sight: it saves the moment when the
//   application goes to the background or quits, and checks again on every return to the foreground.
// - An offer not yet taken keeps the old moment across a trip to the background, so the offer grows on
//   return. A claim stores its coins at once; the next background or quit writes the moment as usual, and
//   both reach the device in that same save, so the same time away never pays twice, nor is lost.
// - Time away is measured between the two moments as absolute time, so a daylight-saving change is not
//   paid as an extra hour; a clock set back (a negative time away) pays nothing and takes nothing.
// Main thread only.
#pragma once

#include <optional>
#include <vector>

#include "platform/scene/binder.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/sequence/sequence.h"

namespace slugger {

class CoinRewardManager;
class DateTime;
class Label;
class Object;
class Sprite;

class OfflineRewardManager : public Component {
 public:
  // Minutes away from which the pop-up opens, and the most minutes that count.
  static constexpr double MIN_MINUTES_AWAY = 15.0;
  static constexpr int MAX_COUNTED_MINUTES = 180;
  // The radius of the coin burst around the pop-up's centre.
  static constexpr float COIN_BURST_RADIUS = 80.0f;
  static constexpr int BONUS_MULTIPLIER = 3;

  // Scene-supplied: the pop-up; the headline, plain and video amounts with their coin icons (three of
  // each, in that order); the two claim buttons and the coin fly-in.
  Ref<Object> _cointainer;
  std::vector<Ref<Label>> _listLabelNormal;
  std::vector<Ref<Sprite>> _listCoinSprite;
  Ref<Object> _btnNormalGet;
  Ref<Object> _btnMultipleGet;
  Ref<CoinRewardManager> coinRewardManager;
  // The plain amount of the current offer.
  int CoinWillGet = 0;

  // Fields "_cointainer", "_listLabelNormal", "_listCoinSprite", "_btnNormalGet", "_btnMultipleGet",
  // "coinRewardManager"; methods "NormalRewardTouched" (the plain button's click target) and
  // "BonusRewardTouched".
  static void Bind(Binder<OfflineRewardManager>& b);

  // The first check, once the scene's managers are awake.
  void Start() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  // Opens the pop-up when the scene is waiting for a game, nothing was checked yet in this stay in the
  // foreground and the player has been away long enough; closes it otherwise.
  void CheckReward();
  // Shows both claim buttons and lays out the three amounts of CoinWillGet.
  void ShowContainer();
  // The plain claim: CoinWillGet coins; both buttons go.
  void NormalRewardTouched();
  // A watched video: three times CoinWillGet; the plain button goes (the video button hides itself).
  void BonusRewardTouched();
  // Pays value coins through the fly-in and closes the pop-up when the fly-in ends. Only an open offer
  // pays: a second claim is logged and pays nothing.
  void ClamCoin(int value);

  // The plain amount for a time away: whole minutes, at most MAX_COUNTED_MINUTES, times (offlineLevel + 1).
  static int CoinsFor(double minutesAway, int offlineLevel);
  // Minutes from `since` to `now` as absolute time, with fraction; negative when `now` is earlier.
  static double MinutesBetween(const DateTime& since, const DateTime& now);

 private:
  enum class Offer { Closed, Open, Paying };

  void SetPopUpShown(bool shown);
  void SaveNow(const char* logPrefix);

  Offer _offer = Offer::Closed;
  std::optional<SequenceId> _pendingClose;
};

}  // namespace slugger
