/*
 * Turns the time since a saved moment into coins and pays them on a claim. Start and each return
 * to the foreground lead to CheckReward, which sets CoinWillGet and has ShowContainer show it;
 * both claims end in ClamCoin. Two pieces of state steer this: the flag in MainManager allows one
 * check until the next pause clears it, and _offer goes from Open to Paying to Closed, so that a
 * claim pays once and a pause knows whether to save the moment.
 */
#include "screens/offline_reward_manager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "core/common_define.h"
#include "core/delay_extension.h"
#include "core/main_manager.h"
#include "core/saturating.h"
#include "core/user_data.h"
#include "game/game_manager.h"
#include "platform/device/date_time.h"
#include "platform/device/device.h"
#include "platform/log/log.h"
#include "platform/scene/object.h"
#include "platform/text/number_text.h"
#include "platform/text/text_format.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "screens/coin_reward_manager.h"
#include "screens/new_result_manager.h"

namespace slugger {
namespace {

constexpr std::string_view HEADLINE_FORMAT = "+{0}";
constexpr std::string_view AMOUNT_FORMAT = "{0}";
// The headline amount is never shrunk: its group may reach as far left as it needs.
constexpr float NO_LEFT_LIMIT = std::numeric_limits<float>::infinity();

void SetShown(const Ref<Object>& object, bool shown) {
  if (Object* target = object.Get()) target->SetActive(shown);
}

std::string MinutesText(double minutes) { return FixedText(minutes, 2); }

DateTime Now() { return Device::Current().Clock().Now(); }

}  // namespace

void OfflineRewardManager::Bind(Binder<OfflineRewardManager>& b) {
  b.RequiredField("_cointainer", &OfflineRewardManager::_cointainer);
  b.Field("_listLabelNormal", &OfflineRewardManager::_listLabelNormal);
  b.Field("_listCoinSprite", &OfflineRewardManager::_listCoinSprite);
  b.Field("_btnNormalGet", &OfflineRewardManager::_btnNormalGet);
  b.Field("_btnMultipleGet", &OfflineRewardManager::_btnMultipleGet);
  b.Field("coinRewardManager", &OfflineRewardManager::coinRewardManager);
  b.Method("NormalRewardTouched", &OfflineRewardManager::NormalRewardTouched);
  b.Method("BonusRewardTouched", &OfflineRewardManager::BonusRewardTouched);
}

void OfflineRewardManager::Start() { CheckReward(); }

void OfflineRewardManager::OnApplicationPause(bool paused) {
  if (!paused) {
    CheckReward();
    return;
  }
  if (MainManager* run = MainManager::Instance()) run->SetIsRewardToday(false);
  if (_offer == Offer::Open) {
    Log::Info("Offline reward -- OnApplicationPause. not saved. ");
    return;
  }
  SaveNow("Offline reward -- OnApplicationPause. saved. ");
}

void OfflineRewardManager::OnApplicationQuit() { SaveNow("Offline reward -- OnApplicationQuit. saved. "); }

void OfflineRewardManager::SaveNow(const char* logPrefix) {
  const DateTime now = Now();
  Log::Info(logPrefix + CommonDefine::FormatGeneralDateTime(now.ToLocal()));
  CommonDefine::SetLastRewardDateTime(now);
}

void OfflineRewardManager::CheckReward() {
  const GameManager* game = GameManager::Instance();
  if (game == nullptr) {
    Log::Warning("Offline reward: no GameManager in the scene; nothing is checked");
    return;
  }
  // This comes before the flag is set, so a call during a game does not use up the check.
  if (game->State != GameManager::GameState::Waiting) return;
  MainManager* run = MainManager::Instance();
  if (run == nullptr) {
    Log::Error("Offline reward: no MainManager; nothing is checked");
    return;
  }
  if (run->IsRewardToday()) {
    Log::Info("Offline reward -- DISABLE ");
    SetPopUpShown(false);
    return;
  }
  // Set before the time is measured, so a check that finds too little time away also counts until
  // the next pause.
  run->SetIsRewardToday(true);
  // The saved moment first: read as now when there is none, it must not come out later than now.
  const DateTime since = CommonDefine::LastRewardDateTime();
  const double minutes = MinutesBetween(since, Now());
  if (minutes >= MIN_MINUTES_AWAY) {
    Log::Info("Offline reward -- Rewarded " + MinutesText(minutes));
    // The offer opens first, which also cancels a pending close, and CoinWillGet must be set
    // before ShowContainer lays it out. With 20.7 minutes at offline level 2 the plain amount is
    // 20 x 3 = 60.
    SetPopUpShown(true);
    CoinWillGet = CoinsFor(minutes, UserData::OfflineLevel());
    ShowContainer();
  } else {
    Log::Info("Offline reward -- Not Rewarded " + MinutesText(minutes));
    SetPopUpShown(false);
  }
}

// Sets _offer and the pop-up's visibility together. The state changes even when _cointainer is
// missing, and passing false also ends Paying.
void OfflineRewardManager::SetPopUpShown(bool shown) {
  // A close still pending from an earlier claim must not close an offer opened since.
  if (_pendingClose) {
    StopSequence(*_pendingClose);
    _pendingClose.reset();
  }
  _offer = shown ? Offer::Open : Offer::Closed;
  if (Object* popUp = _cointainer.Get()) {
    popUp->SetActive(shown);
  } else if (shown) {
    Log::Error("Offline reward: no _cointainer; the offer cannot be shown");
  }
}

void OfflineRewardManager::ShowContainer() {
  SetShown(_btnNormalGet, true);
  SetShown(_btnMultipleGet, true);
  struct Layout {
    std::string_view format;
    int multiplier;
    int labelMaxWidth;
    float centerX;
    float minX;
  };
  // The headline, the plain button and the video button, laid out like the results panel's coins.
  const Layout layouts[] = {
      {HEADLINE_FORMAT, 1, 0, 0.0f, NO_LEFT_LIMIT},
      {AMOUNT_FORMAT, 1, NewResultManager::NORMAL_LABEL_MAX_WIDTH, NewResultManager::NORMAL_CENTER_X,
       NewResultManager::NORMAL_MIN_X},
      {AMOUNT_FORMAT, BONUS_MULTIPLIER, NewResultManager::X3_LABEL_MAX_WIDTH, NewResultManager::X3_CENTER_X,
       NewResultManager::X3_MIN_X},
  };
  // The index pairs each layout with its label and icon, so the scene lists must keep this order;
  // a missing label or icon skips just that amount. For CoinWillGet 60 the texts are +60, 60 and
  // 180.
  for (size_t i = 0; i < std::size(layouts); ++i) {
    Label* label = i < _listLabelNormal.size() ? _listLabelNormal[i].Get() : nullptr;
    Sprite* icon = i < _listCoinSprite.size() ? _listCoinSprite[i].Get() : nullptr;
    if (label == nullptr || icon == nullptr) {
      Log::Error("Offline reward: amount " + std::to_string(i) + " has no label or no coin icon; it is not shown");
      continue;
    }
    const Layout& layout = layouts[i];
    label->SetText(FormatText(layout.format, Saturating::Multiply(layout.multiplier, CoinWillGet)));
    NewResultManager::CenterCoin(label, layout.labelMaxWidth, icon, layout.centerX, layout.minX);
  }
}

void OfflineRewardManager::NormalRewardTouched() {
  ClamCoin(CoinWillGet);
  SetShown(_btnNormalGet, false);
  SetShown(_btnMultipleGet, false);
}

void OfflineRewardManager::BonusRewardTouched() {
  ClamCoin(Saturating::Multiply(BONUS_MULTIPLIER, CoinWillGet));
  SetShown(_btnNormalGet, false);
}

void OfflineRewardManager::ClamCoin(int value) {
  if (_offer != Offer::Open) {
    Log::Warning("Offline reward: no open offer; a claim of " + std::to_string(value) + " coins pays nothing");
    return;
  }
  // Changed before any payment, so a second tap or a late video fails the test above. It also lets
  // a pause during the fly-in save the new moment, since the offer is no longer Open.
  _offer = Offer::Paying;
  CoinRewardManager* coins = coinRewardManager.Get();
  if (coins == nullptr) {
    Log::Error("Offline reward: no coinRewardManager; " + std::to_string(value) + " coins are stored unseen");
    UserData::AddCoins(value);
    SetPopUpShown(false);
    return;
  }
  coins->ShowReward(value, glm::vec3(0.0f), COIN_BURST_RADIUS);
  _pendingClose = StartSequence(DelayExtension::DelayMethod(*this, coins->DelayToFinished(), [this] {
    // Cleared first, or SetPopUpShown would stop the very sequence that is running this callback.
    _pendingClose.reset();
    SetPopUpShown(false);
  }));
}

int OfflineRewardManager::CoinsFor(double minutesAway, int offlineLevel) {
  // Written as a negated test so that NaN, like zero and negative times, gives 0.
  if (!(minutesAway > 0.0)) return 0;
  // Capped while still a double, so a huge time away cannot overflow the conversion to int. For
  // example 200.7 minutes becomes 200, then 180; at level 4 that pays 180 x 5 = 900.
  const int counted = static_cast<int>(std::min(std::floor(minutesAway), static_cast<double>(MAX_COUNTED_MINUTES)));
  return Saturating::Multiply(counted, Saturating::Add(offlineLevel, 1));
}

double OfflineRewardManager::MinutesBetween(const DateTime& since, const DateTime& now) {
  // Both moments go to UTC before subtracting, and dividing as double keeps the fraction: 15
  // minutes 30 seconds gives 15.5, where whole-number division would give 15.
  return static_cast<double>(now.ToUtc().TicksSince(since.ToUtc())) / static_cast<double>(DateTime::TICKS_PER_MINUTE);
}

}  // namespace slugger
