/*
 * Forwards each request to CallNative with its NativeProtocol entry, so the choice of instance and
 * the handling of a missing one stay in the base class.
 */
#include "native/common_native_plugin.h"

#include <string>

namespace slugger {

// The protocol entry's kinds are "s", so the call carries exactly one text, copied from the view
// into a std::string.
void CommonNativePlugin::ReportToFacebookAnalytic(std::string_view key) {
  CallNative(NativeProtocol::Call::REPORT_TO_FACEBOOK_ANALYTIC, {std::string(key)});
}

void CommonNativePlugin::ReportToFlurry(std::string_view key) {
  CallNative(NativeProtocol::Call::REPORT_TO_FLURRY, {std::string(key)});
}

void CommonNativePlugin::ReportToTenjinAnalytic(std::string_view key) {
  CallNative(NativeProtocol::Call::REPORT_TO_TENJIN_ANALYTIC, {std::string(key)});
}

void CommonNativePlugin::ShowReviewPopup() { CallNative(NativeProtocol::Call::SHOW_REVIEW_POPUP); }

void CommonNativePlugin::ShowAppStoreInApp() { CallNative(NativeProtocol::Call::SHOW_APP_STORE_IN_APP); }

void CommonNativePlugin::ShowCommonWebJPN() { CallNative(NativeProtocol::Call::SHOW_COMMON_WEB_JPN); }

void CommonNativePlugin::ShowCommonWebUSA() { CallNative(NativeProtocol::Call::SHOW_COMMON_WEB_USA); }

}  // namespace slugger
