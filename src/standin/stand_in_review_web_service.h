// StandInReviewWebService: the native stand-in's review prompt, store page and web pages. The
// review prompt is a panel whose confirming control opens the store page; the store and web pages open
// in the browser, and only from the settings' addresses, and only when those are http or https.
#pragma once

#include <string>
#include <string_view>

#include "standin/stand_in_native_host.h"

namespace slugger {

class StandInReviewWebService {
 public:
  explicit StandInReviewWebService(StandInNativeHost& host) : _host(host) {}

  void ShowReviewPopup();
  void ShowAppStoreInApp() { OpenUrl(_host.Settings().storeUrl, "store page"); }
  void ShowCommonWebJpn() { OpenUrl(_host.Settings().webUrlJapanese, "Japanese web page"); }
  void ShowCommonWebUsa() { OpenUrl(_host.Settings().webUrl, "web page"); }
  // The maker's web page in the system's language.
  void ShowWallAd();

 private:
  void OpenUrl(const std::string& url, std::string_view what);

  StandInNativeHost& _host;
  Ref<StandInNativePanel> _reviewPanel;
};

}  // namespace slugger
