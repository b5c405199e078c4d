/*
 * Passes the common requests on to the native class, one named method each, through the instance
 * that Init bound.
 */
#include "native/common_native_plugin.h"

#include <string>

namespace slugger {

void CommonNativePlugin::ReportToFacebookAnalytic(std::string_view key) {
  // The key is copied into a string of its own, so the argument does not depend on how long the
  // caller's buffer lives.
  CallNative("reportToFacebookAnalytic", {std::string(key)});
}

void CommonNativePlugin::ReportToFlurry(std::string_view key) { CallNative("reportToFlurry", {std::string(key)}); }

void CommonNativePlugin::ReportToTenjinAnalytic(std::string_view key) {
  CallNative("reportToTenjinAnalytic", {std::string(key)});
}

void CommonNativePlugin::ShowReviewPopup() { CallNative("showReviewPopup"); }

void CommonNativePlugin::ShowAppStoreInApp() { CallNative("ShowAppStoreInApp"); }

void CommonNativePlugin::ShowCommonWebJPN() { CallNative("showCommonWebJPN"); }

void CommonNativePlugin::ShowCommonWebUSA() { CallNative("showCommonWebUSA"); }

}  // namespace slugger
