// DesktopShareService: the desktop native side's share: the text goes on the clipboard and a card (the
// text, and the screenshot when there is one) is kept under "shares/" in the data directory.
#pragma once

#include <string>

#include "desktop/desktop_native_host.h"
#include "desktop/desktop_share_cards.h"

namespace slugger {

class DesktopShareService {
 public:
  explicit DesktopShareService(DesktopNativeHost& host);

  // An empty image path shares the text alone.
  void Share(const std::string& text, const std::string& image);

 private:
  DesktopNativeHost& _host;
  DesktopShareCards _shares;
};

}  // namespace slugger
