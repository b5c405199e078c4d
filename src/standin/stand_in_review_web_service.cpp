/*
 * Opens the store and web pages named in the settings and runs the review prompt. Page addresses
 * go through OpenUrl, which logs and refuses what is not a web address. The prompt exists only in
 * Panels mode; elsewhere, or when its panel cannot be opened, a log line tells what it would have
 * offered.
 */
#include "standin/stand_in_review_web_service.h"

#include "platform/device/device.h"
#include "platform/device/web_address.h"
#include "platform/log/log.h"

namespace slugger {
namespace {

constexpr const char* REVIEW_PANEL = "Prefabs/Native/Review";

}  // namespace

void StandInReviewWebService::OpenUrl(const std::string& url, std::string_view what) {
  // The settings reader takes any text as an address, so the check has to happen here, before the
  // device is asked to open it.
  if (!IsWebAddress(url)) {
    Log::Error("native stand-in: the " + std::string(what) + " address \"" + url +
               "\" of the native settings is not an http or https URL; not opened");
    return;
  }
  Log::Info("native stand-in: opening the " + std::string(what) + " " + url);
  _host.Context().device.OpenURL(url);
}

void StandInReviewWebService::ShowWallAd() {
  Log::Info("showWallAd: the maker's web page");
  // Japanese gets its own page; every other system language gets the second one.
  if (_host.Context().device.SystemLanguageKind() == Device::Language::Japanese) {
    ShowCommonWebJpn();
  } else {
    ShowCommonWebUsa();
  }
}

void StandInReviewWebService::ShowReviewPopup() {
  const StandInNativeSettings& settings = _host.Settings();
  if (_host.Mode() != StandInNativeMode::Panels) {
    Log::Info("showReviewPopup: no panels in " + std::string(StandInNativeModeName(_host.Mode())) +
              " mode; the review prompt would offer " + settings.storeUrl);
    return;
  }
  // A repeated call while the prompt is up neither stacks a second panel nor subscribes the
  // handlers twice.
  if (_reviewPanel) return;
  _reviewPanel = _host.OpenPanel(REVIEW_PANEL);
  StandInNativePanel* panel = _reviewPanel.Get();
  // OpenPanel has dealt with its own failure by now; returning here keeps the subscriptions below
  // from using a null panel.
  if (panel == nullptr) {
    Log::Info("showReviewPopup: the review prompt would offer " + settings.storeUrl);
    return;
  }
  // Confirming opens the store page and then removes the prompt. ClosePanel also empties
  // `_reviewPanel`, which lets a later call show the prompt again.
  _host.OnPanelEvent(panel->confirmed(), *panel, [this] {
    ShowAppStoreInApp();
    _host.ClosePanel(_reviewPanel);
  });
  _host.OnPanelEvent(panel->closed(), *panel, [this] { _host.ClosePanel(_reviewPanel); });
}

}  // namespace slugger
