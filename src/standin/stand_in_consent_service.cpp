/*
 * Stands between the game's consent reports and its analytics events: Consent stores the answers,
 * and Record consults the stored analytics answer before each event, so a change takes effect from
 * the next event on.
 */
#include "standin/stand_in_consent_service.h"

#include <string>

#include "platform/device/date_time.h"
#include "platform/device/device.h"
#include "platform/log/log.h"

namespace slugger {

StandInConsentService::StandInConsentService(StandInNativeHost& host)
    : _host(host), _consent(host.Context().device.DataDir()), _analytics(host.Context().device.DataDir()) {}

void StandInConsentService::Consent(std::string_view method, int32_t result, bool analytics) {
  const std::string call = std::string(method) + "(" + std::to_string(result) + "): ";
  // Checked before anything is stored, so a bad number leaves an earlier answer in force.
  if (result != 0 && result != 1) {
    Log::Error(call + "neither 1 (given) nor 0 (refused); the answer is not kept");
    return;
  }
  if (analytics) {
    _consent.SetAnalytics(result == 1);
  } else {
    _consent.SetAds(result == 1);
  }
  Log::Info(call + (result == 1 ? "consent given" : "consent refused"));
}

void StandInConsentService::Record(std::string_view channel, std::string_view key) {
  // Refused or not answered yet: nothing is kept.
  if (_consent.Analytics() != true) return;
  _analytics.Append(_host.Context().device.Clock().Now(), channel, key);
}

}  // namespace slugger
