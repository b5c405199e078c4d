/*
 * Fades a widget by writing a blend of two alpha values to it whenever the base tweener applies a
 * sample. Begin takes the widget's present alpha as the start, so a fade sets off without a jump.
 */
#include "platform/ui/tween_alpha.h"

#include <string>

#include "platform/log/log.h"
#include "platform/scene/object.h"
#include "platform/ui/widget.h"

namespace slugger {

void TweenAlpha::Bind(Binder<TweenAlpha>& b) {
  BindTweener(b);
  b.Field("from", &TweenAlpha::from);
  b.Field("to", &TweenAlpha::to);
}

TweenAlpha& TweenAlpha::Begin(Object& object, float duration, float to) {
  TweenAlpha& tween = Prepare<TweenAlpha>(object, duration);
  // Read before PlayFromStart, so the blend begins at the alpha now shown.
  tween.from = tween.Value();
  tween.to = to;
  tween.PlayFromStart();
  return tween;
}

Widget* TweenAlpha::FindWidget() {
  if (_widget == nullptr) _widget = GetObject().GetComponent<Widget>();
  return _widget;
}

float TweenAlpha::Value() const {
  // Being const, this looks the widget up without caching it.
  const Widget* widget = _widget != nullptr ? _widget : GetObject().GetComponent<Widget>();
  return widget != nullptr ? widget->Alpha() : 1.0f;
}

void TweenAlpha::Apply(float sample) {
  Widget* widget = FindWidget();
  if (widget == nullptr) {
    if (_logOnce.First("widget")) Log::Warning("The alpha tween on \"" + GetObject().Path() + "\" has no Widget to fade");
    return;
  }
  widget->SetAlpha(Blend(from, to, sample));
}

}  // namespace slugger
