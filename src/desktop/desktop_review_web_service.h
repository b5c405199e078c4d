// DesktopReviewWebService: the desktop native side's review prompt, store page and web pages. The
// review prompt is a panel whose confirming control opens the store page; the store and web pages open
// in the browser, and only from the settings' addresses, and only when those are http or https.
#pragma once

#include <string>
#include <string_view>

#include "desktop/desktop_native_host.h"

namespace slugger {

class DesktopReviewWebService {
 public:
  explicit DesktopReviewWebService(DesktopNativeHost& host) : _host(host) {}

  void ShowReviewPopup();
  void ShowAppStoreInApp() { OpenUrl(_host.Settings().storeUrl, "store page"); }
  void ShowCommonWebJpn() { OpenUrl(_host.Settings().webUrlJapanese, "Japanese web page"); }
  void ShowCommonWebUsa() { OpenUrl(_host.Settings().webUrl, "web page"); }
  // The maker's web page in the system's language.
  void ShowWallAd();

 private:
  void OpenUrl(const std::string& url, std::string_view what);

  DesktopNativeHost& _host;
  Ref<DesktopNativePanel> _reviewPanel;
};

}  // namespace slugger
