// MainButtonCoinOffline: the buyer of the title's OFFLINE button; each level adds a coin per minute away.
#pragma once

#include "platform/scene/binder.h"
#include "screens/main_button_buyer.h"

namespace slugger {

class MainButtonCoinOffline : public MainButtonBuyer {
 public:
  // Method "VideoReady".
  static void Bind(Binder<MainButtonCoinOffline>& b);

 protected:
  const Row& Describe() const override;
};

}  // namespace slugger
