// JustMeetText: a caption that pops in, stays two seconds and pops out; a second ask while it is showing
// is ignored.
#pragma once

#include "platform/scene/binder.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/sequence/sequence.h"

namespace slugger {

class TweenScale;
class TweenAlpha;

class JustMeetText : public Component {
 public:
  static constexpr float SHOW_TIME = 2.0f;

  Ref<TweenScale> tweenScale;
  Ref<TweenAlpha> tweenAlpha;
  bool showingTime = false;

  // Fields "tweenScale", "tweenAlpha"; method "ShowText".
  static void Bind(Binder<JustMeetText>& b);

  // Pops the caption; does nothing while it is on screen.
  void ShowText();
  // A caption hidden mid-show can pop again when shown next.
  void OnDisable() override;

 private:
  Sequence ShowSeq();
};

}  // namespace slugger
