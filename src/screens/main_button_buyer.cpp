#include "screens/main_button_buyer.h"

#include <cstdint>
#include <string>

#include "core/delay_extension.h"
#include "core/main_manager.h"
#include "core/saturating.h"
#include "core/tuning_values.h"
#include "core/user_data.h"
#include "game/game_manager.h"
#include "native/common_native_manager.h"
#include "platform/log/log.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "screens/main_button_item.h"

namespace slugger {
namespace {

// Without a GameManager the build counts as a normal one, so no level is given for free.
bool IsTestBuild() {
  const GameManager* manager = GameManager::Instance();
  return manager != nullptr && manager->IsIOSBuildTest;
}

void SetTitleViewingAds(bool value) {
  if (MainManager* run = MainManager::Instance()) run->SetIsTitleViewingAds(value);
}

}  // namespace

int MainButtonBuyer::NextPrice(int price, float coinR, float coinW) {
  // Tuning values are typed in by hand and there is no level cap: saturate rather than overflow, and keep
  // the price when a tuning value is not a number.
  const int raise = Saturating::Truncate(coinR, 0);
  return Saturating::Round(coinW * static_cast<float>(static_cast<int64_t>(price) + raise), price);
}

void MainButtonBuyer::Start() {
  _started = true;
  mainButtonItem = GetObject().GetComponent<MainButtonItem>();
  if (MainButtonItem* item = mainButtonItem.Get()) {
    item->UpdateText(Describe().level(), Describe().price());
  } else {
    Log::Error(std::string(Describe().className) + " on " + GetObject().Name() +
               ": no MainButtonItem beside it; the button shows and buys nothing");
  }
  UpdateStatus();
  SubscribeCoins();
  if (IsTestBuild()) {
    StartSequence(DelayExtension::DelayMethod(*this, TEST_BUILD_READY_SECONDS, [this] { VideoReady(); }));
  }
}

void MainButtonBuyer::OnEnable() {
  SubscribeVideos();
  if (!_started) return;  // the first activation's Start subscribes and shows the status
  SubscribeCoins();
  // The coins may have changed while the button was hidden.
  ChangeCoin(UserData::Coins());
}

void MainButtonBuyer::OnDisable() {
  UnsubscribeAll();
  // The answer still to come pays nothing now, so it must not keep the title's Play blocked either.
  if (_request.IsPending()) SetTitleViewingAds(false);
  _request.Drop();
}

void MainButtonBuyer::SubscribeCoins() {
  if (_coinsSubscribed) return;
  _coinsSubscribed = true;
  UserData::OnChangeCoins().Subscribe(this, &MainButtonBuyer::ChangeCoin);
}

void MainButtonBuyer::SubscribeVideos() {
  if (_videosSubscribed) return;
  _videosSubscribed = true;
  AdManager::RewardVideoComplete().Subscribe(this, &MainButtonBuyer::OnVideoComplete);
  AdManager::RewardVideoLoaded().Subscribe(this, &MainButtonBuyer::OnVideoLoaded);
}

void MainButtonBuyer::UnsubscribeAll() {
  if (_videosSubscribed) {
    _videosSubscribed = false;
    AdManager::RewardVideoComplete().Unsubscribe(this, &MainButtonBuyer::OnVideoComplete);
    AdManager::RewardVideoLoaded().Unsubscribe(this, &MainButtonBuyer::OnVideoLoaded);
  }
  if (_coinsSubscribed) {
    _coinsSubscribed = false;
    UserData::OnChangeCoins().Unsubscribe(this, &MainButtonBuyer::ChangeCoin);
  }
}

void MainButtonBuyer::UpdateStatus() {
  MainButtonItem* item = mainButtonItem.Get();
  if (item == nullptr) return;
  const int level = Describe().level();
  const int price = Describe().price();
  const int coins = UserData::Coins();
  if (level < VIDEO_OFFER_LEVEL) {
    item->EnableMe(coins >= price);
    return;
  }
  if (coins >= price) {
    IsAdPrice = false;
    // The price, not a caption of an offer that has just ended, is what a coin purchase shows.
    item->ShowVideoIcon(false);
    item->EnableMe(true);
    return;
  }
  // A second pass while an offer stands would end here and take the offer off the button, since
  // IsAdPrice is already set. That is why ChangeCoin holds back during an offer.
  if (UserData::FreeUpMainButtonIndex() != Describe().freeUpIndex || IsAdPrice || isWatchOne) {
    item->ShowVideoIcon(false);
    item->EnableMe(false);
    return;
  }
  // The offer stands even with no video at hand: the caption shows on a dead button until
  // VideoReady brings it to life.
  IsAdPrice = true;
  AdManager* ads = AdManager::Instance();
  const bool canShow = ads != nullptr && ads->CheckCanShowVideo(Describe().rewardType);
  item->ShowVideoIcon(true);
  item->EnableMe(canShow);
  if (canShow) isVideoReady = true;
}

void MainButtonBuyer::VideoReady() {
  if (isVideoReady || isWatchOne || !IsAdPrice) return;
  MainButtonItem* item = mainButtonItem.Get();
  if (item == nullptr) return;
  isVideoReady = true;
  item->EnableMe(true);
  item->ShowVideoIcon(true);
}

void MainButtonBuyer::Up() {
  MainButtonItem* item = mainButtonItem.Get();
  if (item == nullptr) return;
  const Row& row = Describe();
  const int level = Saturating::Add(row.level(), 1);
  row.setLevel(level);
  const int price = NextPrice(row.price(), TuningValues::Stored(TuningValues::ValueType::Coin_R),
                              TuningValues::Stored(TuningValues::ValueType::Coin_W));
  row.setPrice(price);
  if (CommonNativeManager* common = CommonNativeManager::Instance())
    common->ReportLevelAnalytic(row.analyticsFormat, level);
  item->PlayLevelUpAnimation(GetTransform().LocalPosition());
  item->UpdateText(level, price);
  UpdateStatus();
}

void MainButtonBuyer::ChangeCoin(int /*value*/) {
  if (!IsAdPrice) UpdateStatus();
}

void MainButtonBuyer::OnVideoLoaded(AdManager::RewardType type) {
  if (type == Describe().rewardType) VideoReady();
}

void MainButtonBuyer::OnVideoComplete(AdManager::RewardType type, bool isSuccess) {
  if (type != Describe().rewardType || !_request.Settle()) return;
  Log::Info("# Video Ad finished - " + std::string(Describe().className) +
            " - isComplete : " + (isSuccess ? "True" : "False"));
  if (isSuccess) {
    // The offer ends with its video: the button goes back to coin prices, so later coin changes reach
    // it again, while isWatchOne keeps a second offer away.
    IsAdPrice = false;
    Up();
  }
  SetTitleViewingAds(false);
}

void MainButtonBuyer::OnClick() {
  if (IsTestBuild()) {
    Up();
    return;
  }
  const MainButtonItem* item = mainButtonItem.Get();
  if (item == nullptr || !item->IsEnableMe) return;
  ButtonAssistant::OnClick();
  if (IsAdPrice) {
    if (!_request.Ask(Describe().rewardType, Describe().className)) return;
    if (isVideoReady) {
      SetTitleViewingAds(true);
      isWatchOne = true;
    }
    return;
  }
  UserData::SetCoins(Saturating::Subtract(UserData::Coins(), Describe().price()));
  Up();
}

}  // namespace slugger
