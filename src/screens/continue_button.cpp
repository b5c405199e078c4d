/*
 * Runs two independent effects: an endless loop that restarts three tweens, and a glow object
 * hidden while the button is held. Update turns changes of the pressed look into OnPress, which,
 * like the drag handlers, ends in HideEffect or ShowEffectLater. Those two share _effectReturn,
 * the id of the one pending return, where 0 means none is pending.
 */
#include "screens/continue_button.h"

#include "core/delay_extension.h"
#include "platform/log/log.h"
#include "platform/scene/object.h"
#include "platform/ui/button.h"
#include "platform/ui/tween_alpha.h"
#include "platform/ui/tween_position.h"
#include "platform/ui/tween_scale.h"
#include "screens/continue_manager.h"

namespace slugger {
namespace {

// Plays the tween once more from its beginning, whatever it did last.
void Restart(Tweener* tween) {
  if (tween == nullptr) return;
  tween->PlayForward();
  tween->ResetToBeginning();
}

}  // namespace

void ContinueButton::Bind(Binder<ContinueButton>& b) {
  b.Field("tweenScale", &ContinueButton::tweenScale);
  b.Field("tweenPosition", &ContinueButton::tweenPosition);
  b.Field("tweenAlpha", &ContinueButton::tweenAlpha);
  b.Field("effect", &ContinueButton::effect);
}

void ContinueButton::Awake() {
  ButtonAssistant::Awake();
  // The search begins at the parent and accepts a manager at any height; the error is logged only
  // once the root has been passed.
  for (const Object* parent = GetObject().Parent(); parent != nullptr; parent = parent->Parent()) {
    if (parent->GetComponent<ContinueManager>() != nullptr) return;
  }
  Log::Error("ContinueButton on \"" + GetObject().Path() + "\" is not inside a ContinueManager's panel");
}

void ContinueButton::Start() { StartSequence(LoopEffect()); }

void ContinueButton::Update() {
  const Button* button = _button.Get();
  const bool pressed = button != nullptr && button->CurrentState() == Button::State::Pressed;
  // Acts on changes only, so a long hold gives one OnPress(true). A missing button counts as
  // released.
  if (pressed == _wasPressed) return;
  _wasPressed = pressed;
  OnPress(pressed);
}

Sequence ContinueButton::LoopEffect() {
  while (true) {
    co_await Wait(LOOP_WAIT);
    Restart(tweenAlpha.Get());
    Restart(tweenPosition.Get());
    Restart(tweenScale.Get());
    const TweenScale* scale = tweenScale.Get();
    // Lets the scale tween finish before the next pause: with a 0.5 s tween, restarts come 1.5 s
    // apart. Without one the round is just the 1 s pause.
    co_await Wait(scale != nullptr ? scale->duration : 0.0f);
  }
}

void ContinueButton::OnClick() { ButtonAssistant::OnClick(); }

void ContinueButton::OnPress(bool pressed) {
  if (pressed) {
    HideEffect();
  } else {
    ShowEffectLater();
  }
}

void ContinueButton::OnDragOut() { ShowEffectLater(); }

void ContinueButton::OnDragOver() { HideEffect(); }

void ContinueButton::HideEffect() {
  StopSequence(_effectReturn);
  _effectReturn = 0;
  if (Object* shown = effect.Get()) shown->SetActive(false);
}

void ContinueButton::ShowEffectLater() {
  // Dropping the earlier return first keeps at most one pending, so a second call restarts the 0.2
  // s wait.
  StopSequence(_effectReturn);
  _effectReturn = StartSequence(DelayExtension::DelayMethod(*this, EFFECT_RETURN_DELAY, [this] {
    _effectReturn = 0;
    if (Object* shown = effect.Get()) shown->SetActive(true);
  }));
}

}  // namespace slugger
