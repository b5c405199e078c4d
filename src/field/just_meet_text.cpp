/*
 * Plays a scale and an alpha tween forward together, waits, and plays both backward. The
 * showingTime flag links the parts: ShowText tests it, ShowSeq holds it through the wait, and
 * OnDisable clears it.
 */
#include "field/just_meet_text.h"

#include "platform/ui/tween_alpha.h"
#include "platform/ui/tween_scale.h"

namespace slugger {
namespace {

void PlayBoth(const Ref<TweenScale>& scale, const Ref<TweenAlpha>& alpha, bool forward) {
  if (TweenScale* tween = scale.Get()) tween->Play(forward);
  if (TweenAlpha* tween = alpha.Get()) tween->Play(forward);
}

}  // namespace

void JustMeetText::Bind(Binder<JustMeetText>& b) {
  b.RequiredField("tweenScale", &JustMeetText::tweenScale);
  b.RequiredField("tweenAlpha", &JustMeetText::tweenAlpha);
  b.Method("ShowText", &JustMeetText::ShowText);
}

void JustMeetText::ShowText() {
  if (showingTime) return;
  StartSequence(ShowSeq());
}

void JustMeetText::OnDisable() {
  // Hiding the caption cancels its sequence; without this it would count as showing for ever.
  showingTime = false;
}

Sequence JustMeetText::ShowSeq() {
  showingTime = true;
  PlayBoth(tweenScale, tweenAlpha, true);
  co_await Wait(SHOW_TIME);
  PlayBoth(tweenScale, tweenAlpha, false);
  // Cleared as the backward tweens start, without waiting for them to end, so the flag covers the
  // two seconds of SHOW_TIME.
  showingTime = false;
}

}  // namespace slugger
