// DesktopShareService: the desktop's share: the text goes on the clipboard and a card (the text, and the
// screenshot when there is one) is kept under "shares/" in the data directory.
#pragma once

#include <string>

#include "desktop/desktop_share_cards.h"
#include "standin/stand_in_share_target.h"

namespace slugger {

class Device;

class DesktopShareService : public StandInShareTarget {
 public:
  // The device outlives the service.
  explicit DesktopShareService(Device& device);

  void Share(const std::string& text, const std::string& image) override;

 private:
  Device& _device;
  DesktopShareCards _shares;
};

}  // namespace slugger
