/*
 * Opens the store page and the web pages in the browser and runs the review prompt. Each address
 * passes through OpenUrl, which logs and drops one that is not a web address. The prompt is a
 * panel only in Panels mode; in the other modes, or when the panel cannot be opened, a log line
 * takes its place.
 */
#include "desktop/desktop_review_web_service.h"

#include "platform/device/device.h"
#include "platform/device/web_address.h"
#include "platform/log/log.h"

namespace slugger {
namespace {

constexpr const char* REVIEW_PANEL = "Prefabs/Native/Review";

}  // namespace

void DesktopReviewWebService::OpenUrl(const std::string& url, std::string_view what) {
  if (!IsWebAddress(url)) {
    Log::Error("desktop native side: the " + std::string(what) + " address \"" + url +
               "\" of the native settings is not an http or https URL; not opened");
    return;
  }
  Log::Info("desktop native side: opening the " + std::string(what) + " " + url);
  _host.Context().device.OpenURL(url);
}

void DesktopReviewWebService::ShowWallAd() {
  Log::Info("showWallAd: the maker's web page");
  if (_host.Context().device.SystemLanguageKind() == Device::Language::Japanese) {
    ShowCommonWebJpn();
  } else {
    ShowCommonWebUsa();
  }
}

void DesktopReviewWebService::ShowReviewPopup() {
  const DesktopNativeSettings& settings = _host.Settings();
  if (_host.Mode() != DesktopNativeMode::Panels) {
    Log::Info("showReviewPopup: no panels in " + std::string(DesktopNativeModeName(_host.Mode())) +
              " mode; the review prompt would offer " + settings.storeUrl);
    return;
  }
  // A prompt that is still open is kept; a second request does not stack another on it.
  if (_reviewPanel) return;
  _reviewPanel = _host.OpenPanel(REVIEW_PANEL);
  DesktopNativePanel* panel = _reviewPanel.Get();
  if (panel == nullptr) {
    Log::Info("showReviewPopup: the review prompt would offer " + settings.storeUrl);
    return;
  }
  _host.OnPanelEvent(panel->confirmed(), *panel, [this] {
    // The store page is requested before the panel goes. Closing also empties _reviewPanel, so a
    // later request can prompt again.
    ShowAppStoreInApp();
    _host.ClosePanel(_reviewPanel);
  });
  _host.OnPanelEvent(panel->closed(), *panel, [this] { _host.ClosePanel(_reviewPanel); });
}

}  // namespace slugger
