// ButtonScaleAnimation: the breathing of a button that asks to be tapped. Each time its object is shown it
// takes the object's local scale S at that moment, sets the scale to S x 0.95 at once and then swings it
// to S x 1.05 and back, 0.4 s each way, linearly and without end, through the TweenScale on the object.
// A showing starts from the scale the object has then, wherever an earlier showing left it.
#pragma once

#include "platform/scene/component.h"

namespace slugger {

class ButtonScaleAnimation : public Component {
 public:
  static constexpr float SCALE_FROM = 0.95f;
  static constexpr float SCALE_TO = 1.05f;
  static constexpr float DURATION = 0.4f;

  void OnEnable() override;
};

}  // namespace slugger
