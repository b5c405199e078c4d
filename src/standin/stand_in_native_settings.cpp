#include "standin/stand_in_native_settings.h"

#include <cstdint>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/log/log.h"
#include "platform/text/number_text.h"

namespace slugger {
namespace {

using nlohmann::json;

// Each reader sets its value and returns an empty text, or leaves it and says what is wrong.
using Reader = std::function<std::string(const json& value, StandInNativeSettings& settings)>;

// The member pointer is captured, so one function makes the readers of all the time settings.
// Whole numbers pass as well as fractions, and 0 is allowed, meaning no wait.
Reader Seconds(double StandInNativeSettings::*member) {
  return [member](const json& value, StandInNativeSettings& settings) -> std::string {
    if (!value.is_number()) return "expected a number of seconds";
    const double seconds = value.get<double>();
    if (seconds < 0.0) return "expected 0 seconds or more, not " + ShortestText(seconds);
    settings.*member = seconds;
    return {};
  };
}

// Accepts 1 up to the largest int. A number written with a fraction, even 3.0, is refused because
// JSON parsing stores it as floating point.
Reader Count(int StandInNativeSettings::*member) {
  return [member](const json& value, StandInNativeSettings& settings) -> std::string {
    if (!value.is_number_integer()) return "expected a whole number";
    // The range is checked in the type the number is stored in, before any conversion: a huge
    // unsigned value read as int64_t could turn negative and get the wrong complaint. 3000000000
    // is above 2147483647 and stops here.
    const bool tooLarge = value.is_number_unsigned()
                              ? value.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int>::max())
                              : value.get<int64_t>() > std::numeric_limits<int>::max();
    if (tooLarge) return "expected a whole number up to " + std::to_string(std::numeric_limits<int>::max());
    // Below the largest int now, whether the document held it as a signed or an unsigned number.
    const int64_t count = value.get<int64_t>();
    // Negative numbers are caught here, before the narrowing to int, so the cast below cannot lose
    // anything.
    if (count < 1) return "expected 1 or more, not " + std::to_string(count);
    settings.*member = static_cast<int>(count);
    return {};
  };
}

// Strict about the type: 0, 1 and "true" are refused.
Reader Flag(bool StandInNativeSettings::*member) {
  return [member](const json& value, StandInNativeSettings& settings) -> std::string {
    if (!value.is_boolean()) return "expected true or false";
    settings.*member = value.get<bool>();
    return {};
  };
}

// Takes any string, even an empty one. Whether an address can be opened is not decided here but
// when it is used.
Reader Text(std::string StandInNativeSettings::*member) {
  return [member](const json& value, StandInNativeSettings& settings) -> std::string {
    if (!value.is_string()) return "expected a text";
    settings.*member = value.get<std::string>();
    return {};
  };
}

// A new setting needs a row here, or Load reports its key as unknown. The table is built on the
// first call and lives until the program ends, so pointers to its readers stay valid.
const std::vector<std::pair<std::string_view, Reader>>& Keys() {
  static const std::vector<std::pair<std::string_view, Reader>> keys = {
      {"loadSeconds", Seconds(&StandInNativeSettings::loadSeconds)},
      {"videoSeconds", Seconds(&StandInNativeSettings::videoSeconds)},
      {"firstInterstitialGame", Count(&StandInNativeSettings::firstInterstitialGame)},
      {"interstitialEvery", Count(&StandInNativeSettings::interstitialEvery)},
      {"closeAfterSeconds", Seconds(&StandInNativeSettings::closeAfterSeconds)},
      {"autoAnswerSeconds", Seconds(&StandInNativeSettings::autoAnswerSeconds)},
      {"reviewMode", Flag(&StandInNativeSettings::reviewMode)},
      {"storeUrl", Text(&StandInNativeSettings::storeUrl)},
      {"webUrlJapanese", Text(&StandInNativeSettings::webUrlJapanese)},
      {"webUrl", Text(&StandInNativeSettings::webUrl)},
      {"bestDistanceKey", Text(&StandInNativeSettings::bestDistanceKey)},
      {"leaderboardLength", Count(&StandInNativeSettings::leaderboardLength)},
  };
  return keys;
}

}  // namespace

bool StandInNativeSettings::ShowsInterstitialAt(int playCount) const {
  // The counts can come from the caller's defaults, which do not pass through the Count reader; a
  // zero interval would divide by zero below.
  if (firstInterstitialGame < 1 || interstitialEvery < 1) return false;
  // With first 5 and every 2 this holds at 5, 7 and 9. The lower bound is needed because earlier
  // counts can divide evenly too: with 3 and 3, play count 0 gives -3 % 3 == 0.
  return playCount >= firstInterstitialGame && (playCount - firstInterstitialGame) % interstitialEvery == 0;
}

StandInNativeSettings StandInNativeSettings::Load(const std::filesystem::path& file, StandInNativeSettings defaults) {
  StandInNativeSettings settings = std::move(defaults);
  const std::string name = file.string();
  std::error_code code;
  // The error_code overload does not throw; a path whose state cannot be determined also yields
  // false and is treated as missing.
  if (!std::filesystem::exists(file, code)) {
    Log::Info("native settings: no " + name + "; using the defaults");
    return settings;
  }
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  if (in.is_open()) text << in.rdbuf();
  if (!in.is_open() || in.bad()) {
    Log::Error("native settings: cannot read " + name + "; using the defaults");
    return settings;
  }
  // With exceptions off, a syntax error gives a discarded value instead of a throw. An empty file
  // ends up there too, since empty text is not JSON.
  const json document = json::parse(text.str(), nullptr, /*allow_exceptions=*/false);
  if (document.is_discarded()) {
    Log::Error("native settings: " + name + " is not valid JSON; using the defaults");
    return settings;
  }
  if (!document.is_object()) {
    Log::Error("native settings: " + name + " must hold one JSON object of settings; using the defaults");
    return settings;
  }
  // Each key is applied by itself, so values accepted before a bad one stay in force and later
  // ones are still read.
  for (const auto& [key, value] : document.items()) {
    const Reader* reader = nullptr;
    for (const auto& [known, read] : Keys()) {
      if (known == key) reader = &read;
    }
    if (reader == nullptr) {
      Log::Warning("native settings: " + name + ": unknown key \"" + key + "\" is ignored");
      continue;
    }
    const std::string wrong = (*reader)(value, settings);
    if (!wrong.empty()) {
      Log::Error("native settings: " + name + ": \"" + key + "\": " + wrong + " (got " + value.dump() +
                 "); keeping the default");
    }
  }
  return settings;
}

}  // namespace slugger
