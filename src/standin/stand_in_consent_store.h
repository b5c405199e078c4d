// StandInConsentStore: the player's two privacy answers as the native stand-in keeps them: whether
// analytics and personalised adverts may be used. They live in "native_consent.json" in the data
// directory, written whole at each answer; without a data directory they last for the run only.
#pragma once

#include <filesystem>
#include <optional>

namespace slugger {

class StandInConsentStore {
 public:
  static constexpr const char* FILE_NAME = "native_consent.json";

  // Reads the kept answers from `dataDir` (empty: none kept). A file that cannot be read is logged and
  // set aside, and no answer counts as kept.
  explicit StandInConsentStore(std::filesystem::path dataDir);

  // Empty until answered; then whether consent was given.
  std::optional<bool> Analytics() const { return _analytics; }
  std::optional<bool> Ads() const { return _ads; }
  bool BothAnswered() const { return _analytics.has_value() && _ads.has_value(); }

  // Keeps an answer and writes the file (a failure is logged; the answer still holds for the run).
  void SetAnalytics(bool given);
  void SetAds(bool given);

 private:
  void Read();
  void Write() const;

  std::filesystem::path _file;  // empty: nothing is written
  std::optional<bool> _analytics;
  std::optional<bool> _ads;
};

}  // namespace slugger
