/*
 * Shows a number on a flag and, for flagged calls, lights its highlight for about a second,
 * blinking or steady. Start subscribes Retry and keeps a reference to the manager so that
 * OnDestroy can unsubscribe from that same one. Both highlight sequences leave countFlash at 5.
 */
#include "field/flag_point.h"

#include "core/player_options.h"
#include "game/game_manager.h"
#include "platform/log/log.h"
#include "platform/render/text_mesh.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/text/text_format.h"

namespace slugger {

void FlagPoint::Bind(Binder<FlagPoint>& b) {
  b.Field("textMesh", &FlagPoint::textMesh);
  b.Field("highLight", &FlagPoint::highLight);
}

void FlagPoint::Start() {
  GameManager* manager = GameManager::Instance();
  if (manager == nullptr) {
    Log::Warning("FlagPoint: no GameManager; the flag is not removed on retry");
    return;
  }
  manager->OnRetry().Subscribe(this, &FlagPoint::Retry);
  _gameManager = Ref<GameManager>(manager);
}

void FlagPoint::OnDestroy() {
  if (GameManager* manager = _gameManager.Get()) manager->OnRetry().Unsubscribe(this, &FlagPoint::Retry);
}

void FlagPoint::SetFlagNum(int num, bool isFlash) {
  _number = num;
  _flashing = isFlash;
  if (TextMesh* text = textMesh.Get()) {
    text->SetText(FormatText("{0}", num));
  } else {
    Log::Warning("FlagPoint: no textMesh, the number " + std::to_string(num) + " is not shown");
  }
  if (isFlash) StartSequence(PlayerOptions::ReducedMotion() ? HoldHighLight() : PlayHighLight());
}

void FlagPoint::Retry() {
  // Past LAST_BLINK_COUNT, this makes the blink loop's condition fail: 99 becomes 100, which is
  // not at most 4.
  countFlash = RETRIED_COUNT;
  StopAllSequences();
  GetEngine().Destroy(GetObject());
}

Sequence FlagPoint::PlayHighLight() {
  do {
    if (Object* light = highLight.Get()) light->SetActive(true);
    co_await Wait(BLINK_WAIT);
    // The reference is looked up again after the wait, since the light may have been destroyed
    // meanwhile.
    if (Object* light = highLight.Get()) light->SetActive(false);
    co_await Wait(BLINK_WAIT);
  } while (++countFlash <= LAST_BLINK_COUNT);
}

Sequence FlagPoint::HoldHighLight() {
  if (Object* light = highLight.Get()) light->SetActive(true);
  constexpr int BLINKS = LAST_BLINK_COUNT + 1;
  // Five blinks of two 0.1 second halves make 1 second, the same span PlayHighLight takes.
  co_await Wait(BLINKS * 2 * BLINK_WAIT);
  if (Object* light = highLight.Get()) light->SetActive(false);
  countFlash = BLINKS;
}

}  // namespace slugger
