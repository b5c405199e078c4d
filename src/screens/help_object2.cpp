/*
 * Fades a tap hint in for the first game and out again at the first press, the view reset or the
 * game's end. GameStart sets _teaching and EndLesson clears it, so whichever trigger comes first
 * does the fade and later ones do nothing. Until a game starts the hint is hidden by alpha alone;
 * CloseHelp then deactivates the whole object.
 */
#include "screens/help_object2.h"

#include "core/define.h"
#include "core/delay_extension.h"
#include "core/user_data.h"
#include "game/game_manager.h"
#include "platform/log/log.h"
#include "platform/scene/input.h"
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
      position.y -= IPHONE_X_ARROW_DROP;
      transform.SetLocalPosition(position);
    } else {
      Log::Warning("HelpObject2: no arrow to place for the notched screen");
    }
  }
  // Unseen until a game that needs it starts: on the title it would sit among the title's buttons.
  if (Widget* widget = GetObject().GetComponent<Widget>()) {
    widget->SetAlpha(0.0f);
  } else {
    Log::Warning("HelpObject2: the hint has no widget to fade; it shows on the title");
  }
  if (GameManager* game = GameManager::Instance()) {
    game->OnGameStart().Subscribe(this, &HelpObject2::GameStart);
    // Both events also come in games without a lesson; EndLesson returns at once while _teaching
    // is false.
    game->OnResetViewGame().Subscribe(*this, [this] { EndLesson(); });
    game->OnGameEnd().Subscribe(*this, [this](bool) { EndLesson(); });
  } else {
    Log::Error("HelpObject2: no GameManager in the scene; the hint never shows");
  }
}

void HelpObject2::Update() {
  const Input* input = Input::Current();
  if (_teaching && input != nullptr && input->PointerDown()) EndLesson();
}

void HelpObject2::GameStart(bool /*usePowerDrink*/) {
  if (UserData::PlayCount() > 0) {
    // No fade is needed here, since Awake has already set the alpha to 0.
    CloseHelp();
    return;
  }
  _teaching = true;
  TweenAlpha::Begin(GetObject(), FADE_SECONDS, 1.0f);
}

void HelpObject2::EndLesson() {
  if (!_teaching) return;
  _teaching = false;
  TweenAlpha::Begin(GetObject(), FADE_SECONDS, 0.0f);
  if (Sprite* hand = handObj.Get()) TweenAlpha::Begin(hand->GetObject(), FADE_SECONDS, 0.0f);
  // The wait of 1 second outlasts the 0.2 second fades, so the object is switched off only after
  // they have run.
  StartSequence(DelayExtension::DelayMethod(*this, CLOSE_DELAY, [this] { CloseHelp(); }));
}

void HelpObject2::CloseHelp() { GetObject().SetActive(false); }

}  // namespace slugger
