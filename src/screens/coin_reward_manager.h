// CoinRewardManager: the single animation that pays out every coin reward. Coins burst out around a point,
// hang for a moment, then fly one by one into the coin counter, which starts counting up when the first
// lands; DelayToFinished seconds after the burst began the coins are removed.
//
// Contracts:
// - The coins are copies of BaseCoin's sprite made under this manager's object, at most MAX_COINS of them
//   whatever the amount; they exist only while the burst runs.
// - The amount is stored when the burst starts, that is when the player claims it: the flight only shows
//   it. A quit, a scene reload or the process ending during the flight keeps the coins.
// - A burst without its coins (no BaseCoin) or its counter (no coinManager) still stores the amount: the
//   player never loses coins to missing content.
// - A deactivated or destroyed manager drops its burst (the coins stay stored).
// Main thread only.
#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "platform/event/event.h"
#include "platform/scene/binder.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/sequence/sequence.h"

namespace slugger {

class CoinManager;
class Object;

class CoinRewardManager : public Component {
 public:
  static constexpr int MAX_COINS = 60;
  // Seconds of the burst before the flight, and the tail it keeps after the last departure.
  static constexpr float SPRING_OUT_SECONDS = 0.5f;
  static constexpr float FLIGHT_TAIL_SECONDS = 0.4f + 0.2f;

  // Scene-supplied: the coin that is copied (a coin grows to its scale), the point the coins fly to
  // and the counter that is credited.
  Ref<Object> BaseCoin;
  Ref<Object> Target;
  Ref<CoinManager> coinManager;
  // Spread of the coins' departures, in seconds.
  float MoveUpDuration = 1.0f;
  // The coins of the running burst.
  std::vector<Ref<Object>> CoinList;
  // Target's position in this manager's local space, re-read for every burst.
  glm::vec3 TargetConvertedPosition{0.0f};
  // Raised at the end of every burst.
  Sink<>& OnCoinRewardFinished() { return _onCoinRewardFinished; }

  // Fields "BaseCoin", "Target", "coinManager", "MoveUpDuration".
  static void Bind(Binder<CoinRewardManager>& b);

  // The coins shown for an amount: the amount itself up to 19, then 10, 20, 30, 40, 50 and 60 from 20,
  // 50, 100, 500, 1000 and 2000; 0 for 0 or less.
  static int CoinCountFor(int value);

  // Stores value coins and starts the burst that shows them, springing out up to radius around
  // startPosition (local). Nothing at all for value 0 or less (DelayToFinished keeps its value).
  void ShowReward(int value, const glm::vec3& startPosition, float radius);
  // Seconds from the start of the latest burst to its end (0 before any burst).
  float DelayToFinished() const { return _delayToFinished; }
  void UpdateTargetPosition();
  // Destroys the coins of the burst.
  void ResetCoinList();

 private:
  // The flight after delayCollect seconds, the counter's count-up at the first landing and the end of
  // the burst.
  Sequence CollectCoin(int value, float delayCollect);
  Object* MakeCoin(const Object& base);

  float _delayToFinished = 0.0f;
  Signal<> _onCoinRewardFinished;
};

}  // namespace slugger
