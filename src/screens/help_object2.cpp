/*
 * Shows a hint until the game starts, then fades it out and deactivates it. Awake places the arrow
 * and subscribes to the game manager; GameStart begins the fades and schedules CloseHelp.
 */
#include "screens/help_object2.h"

#include "core/define.h"
#include "core/delay_extension.h"
#include "game/game_manager.h"
#include "platform/log/log.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "platform/ui/sprite.h"
#include "platform/ui/tween_alpha.h"

namespace slugger {

void HelpObject2::Bind(Binder<HelpObject2>& b) {
  b.Field("handObj", &HelpObject2::handObj);
  b.Field("arrow", &HelpObject2::arrow);
}

void HelpObject2::Awake() {
  if (Define::IsIphoneX()) {
    if (Object* arrowObject = arrow.Get()) {
      Transform& transform = arrowObject->GetTransform();
      glm::vec3 position = transform.LocalPosition();
      // The drop is relative to the position set in the scene, so running this step twice would
      // lower the arrow twice.
      position.y -= IPHONE_X_ARROW_DROP;
      transform.SetLocalPosition(position);
    } else {
      Log::Warning("HelpObject2: no arrow to place for the notched screen");
    }
  }
  if (GameManager* game = GameManager::Instance()) {
    game->OnGameStart.Subscribe(this, &HelpObject2::GameStart);
  } else {
    Log::Error("HelpObject2: no GameManager in the scene; the hint stays shown");
  }
}

void HelpObject2::GameStart(bool /*usePowerDrink*/) {
  TweenAlpha::Begin(GetObject(), FADE_SECONDS, 0.0f);
  // The hand gets a fade of its own beside the one on this object, and is skipped if missing.
  if (Sprite* hand = handObj.Get()) TweenAlpha::Begin(hand->GetObject(), FADE_SECONDS, 0.0f);
  // Closing runs on its own timer rather than on the end of the fade, so a CLOSE_DELAY below
  // FADE_SECONDS would cut the fade short.
  StartSequence(DelayExtension::DelayMethod(*this, CLOSE_DELAY, [this] { CloseHelp(); }));
}

void HelpObject2::CloseHelp() { GetObject().SetActive(false); }

}  // namespace slugger
