// ContinueButton: the continue offer's green button. While it is shown it draws the eye: every second
// its alpha, position and scale tweens play once more from their beginnings, and an effect object glows
// round it. Holding the button down hides the effect; letting go, or sliding off it, brings the effect
// back 0.2 s later. A tap does what every button does and what the content wires to it; the button
// belongs inside a ContinueManager's panel.
//
// Contracts:
// - The attention loop starts when the button first becomes active and runs while it stays active; each
//   round waits 1 s, restarts the three tweens and waits the scale tween's duration.
// - A pending return of the effect is dropped when the effect is hidden again first, so a held button
//   never shows it.
// - The press reactions follow the button's pressed look each frame; they may also be called directly.
// Main thread only.
#pragma once

#include "platform/scene/binder.h"
#include "platform/scene/ref.h"
#include "platform/sequence/sequence.h"
#include "services/button_assistant.h"

namespace slugger {

class Object;
class TweenAlpha;
class TweenPosition;
class TweenScale;

class ContinueButton : public ButtonAssistant {
 public:
  // Seconds between rounds of the attention loop, and before the effect returns after a press.
  static constexpr float LOOP_WAIT = 1.0f;
  static constexpr float EFFECT_RETURN_DELAY = 0.2f;

  // Scene-supplied: the three tweens of the attention effect and the effect object.
  Ref<TweenScale> tweenScale;
  Ref<TweenPosition> tweenPosition;
  Ref<TweenAlpha> tweenAlpha;
  Ref<Object> effect;

  // Fields "tweenScale", "tweenPosition", "tweenAlpha", "effect".
  static void Bind(Binder<ContinueButton>& b);

  // Checks that the button sits in a ContinueManager's panel (logged when not).
  void Awake() override;
  void Start() override;
  // Turns changes of the button's pressed look into OnPress.
  void Update() override;

  Sequence LoopEffect();
  void OnClick() override;
  // Pressed: hides the effect; released: shows it again after 0.2 s.
  void OnPress(bool pressed);
  void OnDragOut();
  void OnDragOver();

 private:
  void HideEffect();
  void ShowEffectLater();

  bool _wasPressed = false;
  SequenceId _effectReturn = 0;
};

}  // namespace slugger
