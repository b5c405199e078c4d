// NotifyFrame: the banner that follows each judged ball. Hits and home runs read as the distance over
// "ENERGY UP!!"; fouls and strikes as "FOUL" or "STRIKE" over "ENERGY DOWN" (the second line is left out
// when no energy was lost). Each kind has its own frame, colours and sound; two tweens slide it in, pop
// it, hold it and take it away. Arrows beside the energy line point up for a gain and down for a loss, so
// the line reads by its shape as well as by its colour.
#pragma once

#include <string_view>
#include <vector>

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
  static constexpr std::string_view ENERGY_UP_ARROW = "icon_energy_up";
  static constexpr std::string_view ENERGY_DOWN_ARROW = "icon_energy_down";

  Ref<Sprite> Frame;
  Ref<Sprite> FrameHomeRun;
  Ref<Label> NotifyText;
  Ref<Object> HomeRunText;
  Ref<Label> EnergyText;
  // Shown with the energy line, in its colour, pointing its way; hidden with it.
  std::vector<Ref<Sprite>> EnergyArrows;
  Color ColorEnergyUp;
  Color ColorEnergyDown;
  Color ColorFrameEnergyUp;
  Color ColorFrameEnergyDown;
  Ref<TweenPosition> tweenPosition;
  Ref<TweenScale> tweenScale;

  // Fields under the names above.
  static void Bind(Binder<NotifyFrame>& b);

  // Puts up the banner for `type`; `meter` (the distance) is only displayed for hits and home runs;
  // energyChanged tells whether the ball changed the energy (a foul or a strike with none left did not).
  void ShowNotifyFrameType(GameManager::ResultType type, int meter, bool energyChanged) override;
  // Back to the plain frame, with the home-run caption and frame hidden.
  void ResetDefault();

 private:
  Sequence ShowAnimationSeq(float hold);
};

}  // namespace slugger
