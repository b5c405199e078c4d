// NotifyFrame: the banner shown after every judged ball: the distance and "ENERGY UP!!" for a hit or a
// home run, "FOUL" or "STRIKE" and "ENERGY DOWN" otherwise (no energy line when there was no energy to
// lose), each with its own frame, colours and sound, slid in, popped, held and taken out again by its two
// tweens.
#pragma once

#include "game/game_manager.h"
#include "game/result_notice.h"
#include "platform/scene/binder.h"
#include "platform/scene/color.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/sequence/sequence.h"

namespace slugger {

class Label;
class Sprite;
class TweenPosition;
class TweenScale;

class NotifyFrame : public ResultNotice {
 public:
  // How long the popped banner stays before it shrinks back.
  static constexpr float HOLD_HOME_RUN = 1.7f;
  static constexpr float HOLD_OTHER = 1.0f;

  Ref<Sprite> Frame;
  Ref<Sprite> FrameHomeRun;
  Ref<Label> NotifyText;
  Ref<Object> HomeRunText;
  Ref<Label> EnergyText;
  Color ColorEnergyUp;
  Color ColorEnergyDown;
  Color ColorFrameEnergyUp;
  Color ColorFrameEnergyDown;
  Ref<TweenPosition> tweenPosition;
  Ref<TweenScale> tweenScale;

  // Fields under the names above.
  static void Bind(Binder<NotifyFrame>& b);

  // Shows the banner for the result; meter is the ball's distance, shown for hits and home runs;
  // energyChanged tells whether the ball changed the energy (a foul or a strike with none left did not).
  void ShowNotifyFrameType(GameManager::ResultType type, int meter, bool energyChanged) override;
  // Hides the home-run caption and frame, shows the normal frame.
  void ResetDefault();

 private:
  Sequence ShowAnimationSeq(float hold);
};

}  // namespace slugger
