// TweenAlpha: a tween of the alpha of the Widget on its object (the first one), which multiplies down to
// the widgets below it, so fading a container fades everything in it. On an object without a widget it
// changes nothing and says so once.
#pragma once

#include "platform/scene/binder.h"
#include "platform/ui/tweener.h"

namespace slugger {

class Widget;

class TweenAlpha : public Tweener {
 public:
  float from = 1.0f;
  float to = 1.0f;

  // Fields as Tweener, and "from", "to".
  static void Bind(Binder<TweenAlpha>& b);

  // Fades `object` from its widget's alpha to `to` over `duration` seconds ("fade this to 0 over 0.2 s"),
  // with the tween it has or a new one (see Tweener::Prepare for what a reused tween keeps), playing
  // forwards from the beginning.
  static TweenAlpha& Begin(Object& object, float duration, float to);

  // The widget's own alpha; 1 without a widget.
  float Value() const;

 protected:
  void Apply(float sample) override;

 private:
  // The widget of the object, looked up until there is one (a widget may be added after the tween).
  Widget* FindWidget();

  Widget* _widget = nullptr;  // on the same object, so it lives as long as this tween
  Log::Once _logOnce;
};

}  // namespace slugger
