// MainButtonEnergyUp: the buyer of the title's ENERGY button; each level adds energy per good hit.
#pragma once

#include "platform/scene/binder.h"
#include "screens/main_button_buyer.h"

namespace slugger {

class MainButtonEnergyUp : public MainButtonBuyer {
 public:
  // Method "VideoReady".
  static void Bind(Binder<MainButtonEnergyUp>& b);

 protected:
  const Row& Describe() const override;
};

}  // namespace slugger
