/*
 * Holds two optional answers in memory and mirrors them to a JSON file, read once at construction
 * and rewritten whole by each setter.
 */
#include "standin/stand_in_consent_store.h"

#include <string>
#include <system_error>

#include <nlohmann/json.hpp>

#include "standin/stand_in_native_files.h"
#include "platform/log/log.h"

namespace slugger {
namespace {

// Each answer is stored as the number the game reported: 1 given, 0 refused.
constexpr const char* ANALYTICS_KEY = "analytics";
constexpr const char* ADS_KEY = "ads";

// A missing key means not answered and is no error. Only the integers 0 and 1 are accepted, not
// true or 1.0. The flag is set and never cleared, so one variable can gather the verdict on both
// keys.
std::optional<bool> ReadAnswer(const nlohmann::json& document, const char* key, bool& wrong) {
  const auto found = document.find(key);
  if (found == document.end()) return std::nullopt;
  if (found->is_number_integer() && (*found == 0 || *found == 1)) return *found == 1;
  wrong = true;
  return std::nullopt;
}

}  // namespace

StandInConsentStore::StandInConsentStore(std::filesystem::path dataDir) {
  if (dataDir.empty()) return;
  _file = dataDir / FILE_NAME;
  Read();
}

void StandInConsentStore::Read() {
  static constexpr std::string_view CONSEQUENCE = "the answers will be asked again";
  const std::optional<nlohmann::json> document = ReadKeptJson(_file, "consent", CONSEQUENCE);
  if (!document) return;
  bool wrong = !document->is_object();
  if (!wrong) {
    _analytics = ReadAnswer(*document, ANALYTICS_KEY, wrong);
    _ads = ReadAnswer(*document, ADS_KEY, wrong);
  }
  // Text that failed to parse also ends up here, as it is no object. One bad answer discards both.
  if (wrong) {
    _analytics.reset();
    _ads.reset();
    SetWrongFileAside(_file, "consent", "consent file", CONSEQUENCE);
  }
}

void StandInConsentStore::SetAnalytics(bool given) {
  _analytics = given;
  Write();
}

void StandInConsentStore::SetAds(bool given) {
  _ads = given;
  Write();
}

void StandInConsentStore::Write() const {
  if (_file.empty()) return;
  nlohmann::json document = nlohmann::json::object();
  // An unanswered question is left out, which ReadAnswer reads back as unanswered rather than
  // refused.
  if (_analytics) document[ANALYTICS_KEY] = *_analytics ? 1 : 0;
  if (_ads) document[ADS_KEY] = *_ads ? 1 : 0;
  std::string error;
  if (!WriteWholeFile(_file, document.dump(2) + "\n", error)) {
    Log::Error("consent: " + error + "; the answer holds for this run only");
  }
}

}  // namespace slugger
