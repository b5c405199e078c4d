// StandInConsentService: the native stand-in's consent and analytics. The two consent answers are
// kept in "native_consent.json"; analytics events (the three report channels, the session play count and
// the retention count) are appended to "analytics.jsonl" only while analytics consent is given.
#pragma once

#include <cstdint>
#include <string_view>

#include "standin/stand_in_analytics_log.h"
#include "standin/stand_in_consent_store.h"
#include "standin/stand_in_native_host.h"

namespace slugger {

class StandInConsentService {
 public:
  explicit StandInConsentService(StandInNativeHost& host);

  // Whether the consent request is still owed at start-up.
  bool BothAnswered() const { return _consent.BothAnswered(); }

  void ReportGdprAnalytic(int32_t result) { Consent("reportGDPRAnalytic", result, /*analytics=*/true); }
  void ReportGdprAds(int32_t result) { Consent("reportGDPRAds", result, /*analytics=*/false); }
  // One event on a channel, named as the native method that reported it.
  void Record(std::string_view channel, std::string_view key);

 private:
  void Consent(std::string_view method, int32_t result, bool analytics);

  StandInNativeHost& _host;
  StandInConsentStore _consent;
  StandInAnalyticsLog _analytics;
};

}  // namespace slugger
