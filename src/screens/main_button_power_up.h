// MainButtonPowerUp: the buyer of the title's POWER button; each level adds hitting power.
#pragma once

#include "platform/scene/binder.h"
#include "screens/main_button_buyer.h"

namespace slugger {

class MainButtonPowerUp : public MainButtonBuyer {
 public:
  // Method "VideoReady".
  static void Bind(Binder<MainButtonPowerUp>& b);

 protected:
  const Row& Describe() const override;
};

}  // namespace slugger
