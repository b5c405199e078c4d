// FlagPoint: the numbered flag left where a scoring ball came down. Its label is the ball's place in the
// game's order, its highlight blinks five times for notable hits, and a retry removes it. With reduced
// motion on (PlayerOptions) a notable hit's highlight does not blink: it stays lit for the time the
// blinking would take and then goes out, as the last blink leaves it.
// The game manager copies and places it (GameManager::CreateFlagAt).
#pragma once

#include "game/distance_flag.h"
#include "platform/scene/binder.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/sequence/sequence.h"

namespace slugger {

class GameManager;
class TextMesh;

class FlagPoint : public DistanceFlag {
 public:
  // The half-period of a blink.
  static constexpr float BLINK_WAIT = 0.1f;
  // Blinks after the first one: the sequence starts again while countFlash is at most this.
  static constexpr int LAST_BLINK_COUNT = 4;
  // Set by Retry so that no blink starts again.
  static constexpr int RETRIED_COUNT = 99;

  Ref<TextMesh> textMesh;
  Ref<Object> highLight;
  int countFlash = 0;

  // Fields "textMesh", "highLight".
  static void Bind(Binder<FlagPoint>& b);

  // Subscribes Retry to the game manager's OnRetry.
  void Start() override;
  // Drops the OnRetry subscription, unless the game manager is already gone.
  void OnDestroy() override;

  // Shows num ("{0}"); with isFlash, starts the blinking.
  void SetFlagNum(int num, bool isFlash) override;
  // Stops any blink and destroys the flag.
  void Retry();

  int Number() const { return _number; }
  // Whether the flag was given isFlash: it marks a notable hit.
  bool IsFlashing() const { return _flashing; }

 private:
  Sequence PlayHighLight();
  // The reduced-motion form: lit through the span of all the blinks, then hidden.
  Sequence HoldHighLight();

  int _number = 0;
  bool _flashing = false;
  Ref<GameManager> _gameManager;  // the manager subscribed to, while it lives
};

}  // namespace slugger
