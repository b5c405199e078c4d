// CommonDefine: the saved moment that offline earnings are counted from, kept in the preference store as
// text in the general date-and-time form of the device's culture ("1/2/2024 4:05:09 PM" for en-US).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/device/date_time.h"

namespace slugger {

class CommonDefine {
 public:
  CommonDefine() = delete;

  static constexpr std::string_view Key_Next_Reward_DateTime = "Key_next_date_reward";

  // The stored moment as local time. When nothing is stored (or the stored text is empty) this is the
  // current time of the device's wall clock, so no offline time has passed. A text that does not read
  // as a date-time is logged and also reads as now.
  static DateTime LastRewardDateTime();
  static void SetLastRewardDateTime(const DateTime& value);

  // The general date-and-time text of a local time: "M/d/yyyy h:mm:ss AM" or "... PM".
  static std::string FormatGeneralDateTime(const DateTime& localTime);
  // Reads that text back as a local time; empty when it is not one.
  static std::optional<DateTime> ParseGeneralDateTime(std::string_view text);
};

}  // namespace slugger
