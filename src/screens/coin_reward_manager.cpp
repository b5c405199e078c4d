/*
 * Pays out a reward and plays its coin burst. ShowReward stores the amount first, then places the
 * coins, springs them outwards and starts CollectCoin, which waits, sends them to the target,
 * tells the counter to count up, clears the list and raises the finished signal. CoinList,
 * TargetConvertedPosition and _delayToFinished carry the burst from ShowReward to CollectCoin, so
 * they must be set before the flight begins.
 */
#include "screens/coin_reward_manager.h"

#include <string>

#include "core/user_data.h"
#include "platform/log/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/ui/sprite.h"
#include "platform/ui/tween_position.h"
#include "platform/ui/tween_scale.h"
#include "screens/coin_manager.h"
#include "services/audio_name.h"
#include "services/custom_vibration.h"
#include "services/se_manager.h"

namespace slugger {
namespace {

// Seconds a coin takes to grow to full size when it appears.
constexpr float GROW_SECONDS = 0.1f;
// Ranges of the coins' spring-out time, flight time and tilt.
constexpr float SPRING_MIN_SECONDS = 0.15f;
// Stays below SPRING_OUT_SECONDS, so a coin has come to rest before its flight tween starts.
constexpr float SPRING_MAX_SECONDS = 0.3f;
constexpr float FLIGHT_MIN_SECONDS = 0.2f;
// Stays below FLIGHT_TAIL_SECONDS, so even the slowest last coin lands before the burst is
// cleared.
constexpr float FLIGHT_MAX_SECONDS = 0.4f;
constexpr float TILT_DEGREES = 60.0f;

}  // namespace

void CoinRewardManager::Bind(Binder<CoinRewardManager>& b) {
  b.Field("BaseCoin", &CoinRewardManager::BaseCoin);
  b.Field("Target", &CoinRewardManager::Target);
  b.Field("coinManager", &CoinRewardManager::coinManager);
  b.Field("MoveUpDuration", &CoinRewardManager::MoveUpDuration);
}

// Thresholds are tested from the highest down, so the first match wins: 750 fails 2000 and 1000
// and gives 40. The largest result has to agree with MAX_COINS.
int CoinRewardManager::CoinCountFor(int value) {
  if (value <= 0) return 0;
  if (value >= 2000) return 60;
  if (value >= 1000) return 50;
  if (value >= 500) return 40;
  if (value >= 100) return 30;
  if (value >= 50) return 20;
  if (value >= 20) return 10;
  return value;
}

// Copies only the sprite's look; position, scale and tilt are left to the caller. A base without a
// Sprite gives a coin that draws nothing.
Object* CoinRewardManager::MakeCoin(const Object& base) {
  Object& coin = GetEngine().CreateObject(base.Name(), &GetObject());
  coin.SetLayer(base.Layer());
  if (const Sprite* look = base.GetComponent<Sprite>()) {
    Sprite& sprite = coin.AddComponent<Sprite>();
    sprite.atlas = look->atlas;
    sprite.spriteName = look->spriteName;
    sprite.type = look->type;
    sprite.depth = look->depth;
    sprite.color = look->color;
    sprite.alpha = look->alpha;
    sprite.size = look->size;
    sprite.pivot = look->pivot;
  }
  return &coin;
}

void CoinRewardManager::ShowReward(int value, const glm::vec3& startPosition, float radius) {
  if (value <= 0) return;
  if (CoinManager* counter = coinManager.Get()) {
    counter->Credit(value);
  } else {
    Log::Error("CoinRewardManager: no coinManager; " + std::to_string(value) + " coins are stored without a count-up");
    UserData::AddCoins(value);
  }
  SEManager::PlayNow(AudioName::SE_MONEY_2, "CoinRewardManager");
  const int count = CoinCountFor(value);
  const Object* base = BaseCoin.Get();
  if (base == nullptr)
    Log::Error("CoinRewardManager: no BaseCoin; " + std::to_string(value) + " coins are paid unseen");
  GameRandom& random = GetEngine().Random();
  // Without a base no coin is made, but the sequence below still runs, so the counter counts up
  // and the finished signal is raised.
  for (int i = 0; base != nullptr && i < count; ++i) {
    Object* coin = MakeCoin(*base);
    Transform& transform = coin->GetTransform();
    transform.SetLocalScale(glm::vec3(0.0f));
    transform.SetLocalPosition(startPosition);
    transform.SetLocalEulerAngles({0.0f, 0.0f, random.Range(-TILT_DEGREES, TILT_DEGREES)});
    coin->SetActive(true);
    TweenScale::Begin(*coin, GROW_SECONDS, base->GetTransform().LocalScale());
    // x and y are drawn separately, so the coins fill a square of side 2 * radius, not a circle.
    const float x = random.Range(-radius, radius);
    const float y = random.Range(-radius, radius);
    const float springSeconds = random.Range(SPRING_MIN_SECONDS, SPRING_MAX_SECONDS);
    TweenPosition::Begin(*coin, springSeconds, startPosition + glm::vec3(x, y, 0.0f));
    CoinList.emplace_back(coin);
  }
  // With MoveUpDuration 1 this is 1 + 0.5 + 0.6 = 2.1 seconds.
  _delayToFinished = MoveUpDuration + SPRING_OUT_SECONDS + FLIGHT_TAIL_SECONDS;
  CustomVibration::Do(CustomVibration::COIN_REWARD, false);
  UpdateTargetPosition();
  StartSequence(CollectCoin(value, SPRING_OUT_SECONDS));
}

void CoinRewardManager::UpdateTargetPosition() {
  const Object* target = Target.Get();
  if (target == nullptr) {
    Log::Error("CoinRewardManager: no Target; the coins fly to the manager's origin");
    TargetConvertedPosition = glm::vec3(0.0f);
    return;
  }
  // The target's place on screen, in this manager's own space.
  TargetConvertedPosition = GetTransform().InverseTransformPoint(target->GetTransform().Position());
}

Sequence CoinRewardManager::CollectCoin(int value, float delayCollect) {
  co_await Wait(delayCollect);
  const size_t count = CoinList.size();
  float firstArrival = 0.0f;
  GameRandom& random = GetEngine().Random();
  for (size_t k = 0; k < count; ++k) {
    const float flightSeconds = random.Range(FLIGHT_MIN_SECONDS, FLIGHT_MAX_SECONDS);
    // Coin 0 leaves without delay, so its flight time is also its landing time. It is taken before
    // the null check, so a coin that is already gone doesn't change the timing. With no coins it
    // stays 0 and the count-up starts at once.
    if (k == 0) firstArrival = flightSeconds;
    Object* coin = CoinList[k].Get();
    if (coin == nullptr) continue;
    // Departures are spread evenly: with 10 coins and MoveUpDuration 1, coin 3 leaves after 0.3
    // seconds and the last after 0.9.
    const float departure = MoveUpDuration * static_cast<float>(k) / static_cast<float>(count);
    TweenPosition::Begin(*coin, flightSeconds, TargetConvertedPosition).delay = departure;
    TweenScale::Begin(*coin, flightSeconds, glm::vec3(0.0f)).delay = departure;
  }
  co_await Wait(firstArrival);
  if (CoinManager* counter = coinManager.Get()) counter->UpdateCoin(value);
  // Takes off the time already waited, so the burst ends _delayToFinished after it began, however
  // long the first flight was.
  co_await Wait(_delayToFinished - delayCollect - firstArrival);
  // Cleared before the signal, so a listener that starts another burst doesn't have its new coins
  // destroyed here.
  ResetCoinList();
  _onCoinRewardFinished.Raise();
}

void CoinRewardManager::ResetCoinList() {
  for (const Ref<Object>& coin : CoinList) {
    if (Object* placed = coin.Get()) GetEngine().Destroy(*placed);
  }
  CoinList.clear();
}

}  // namespace slugger
