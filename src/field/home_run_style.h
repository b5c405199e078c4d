// HomeRunStyle: which effect a character's home runs fly with, beside the yellow missile every home run
// shows. It sits on the character's model template, so a character's look and its home-run flame are
// decided in one place; a model without it flies with the missile alone.
#pragma once

#include "platform/scene/binder.h"
#include "platform/scene/component.h"

namespace slugger {

class HomeRunStyle : public Component {
 public:
  // Named after the ball's effect templates.
  enum class Effect {
    None = 0,
    RocketMissileFire = 1,
    FlamethrowerCartoonyFire = 2,
    FlamethrowerSpikyRed = 3,
  };

  Effect effect = Effect::None;

  // Field "effect" (a member name).
  static void Bind(Binder<HomeRunStyle>& b);
};

// Content names the effect by its member name.
void ReadValue(const nlohmann::json& value, HomeRunStyle::Effect& out, BindContext& context);

}  // namespace slugger
