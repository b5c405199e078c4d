/*
 * Turns a moment into text for the preference store and back again. Writing converts to local time
 * and formats it; reading parses the text strictly, field by field, and falls back to the device
 * clock when nothing usable is stored. The text has whole seconds and no time zone, so a fraction
 * of a second is lost and the reader takes the fields as local time.
 */
#include "core/common_define.h"

#include <cstdio>

#include "core/prefs_utility.h"
#include "platform/device/device.h"
#include "platform/log/log.h"

namespace slugger {
namespace {

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// The month must be 1 to 12, since it indexes the table directly.
int DaysInMonth(int year, int month) {
  static constexpr int DAYS[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : DAYS[month - 1];
}

// Reads a run of 1 to maxDigits decimal digits at `pos`.
bool ReadNumber(std::string_view text, size_t& pos, size_t minDigits, size_t maxDigits, int& out) {
  // On failure pos may already have moved past the digits read, so the caller has to give up
  // rather than retry from it.
  size_t digits = 0;
  int value = 0;
  while (pos < text.size() && digits < maxDigits && text[pos] >= '0' && text[pos] <= '9') {
    value = value * 10 + (text[pos] - '0');
    ++pos;
    ++digits;
  }
  out = value;
  return digits >= minDigits;
}

bool Expect(std::string_view text, size_t& pos, std::string_view literal) {
  if (text.substr(pos, literal.size()) != literal) return false;
  pos += literal.size();
  return true;
}

}  // namespace

std::string CommonDefine::FormatGeneralDateTime(const DateTime& localTime) {
  const int hour = localTime.Hour();
  // The 12-hour clock has no 0: hours 0 and 12 both show as 12, and 16 shows as 4.
  const int hour12 = hour % 12 == 0 ? 12 : hour % 12;
  char text[48];
  std::snprintf(text, sizeof text, "%d/%d/%04d %d:%02d:%02d %s", localTime.Month(), localTime.Day(), localTime.Year(),
                hour12, localTime.Minute(), localTime.Second(), hour < 12 ? "AM" : "PM");
  return text;
}

std::optional<DateTime> CommonDefine::ParseGeneralDateTime(std::string_view text) {
  size_t pos = 0;
  int month = 0, day = 0, year = 0, hour = 0, minute = 0, second = 0;
  if (!ReadNumber(text, pos, 1, 2, month) || !Expect(text, pos, "/") || !ReadNumber(text, pos, 1, 2, day) ||
      !Expect(text, pos, "/") || !ReadNumber(text, pos, 4, 4, year) || !Expect(text, pos, " ") ||
      !ReadNumber(text, pos, 1, 2, hour) || !Expect(text, pos, ":") || !ReadNumber(text, pos, 2, 2, minute) ||
      !Expect(text, pos, ":") || !ReadNumber(text, pos, 2, 2, second) || !Expect(text, pos, " ")) {
    return std::nullopt;
  }
  // Takes the whole remainder, so anything after AM or PM makes the text invalid.
  const std::string_view designator = text.substr(pos);
  if (designator != "AM" && designator != "PM") return std::nullopt;
  // The month test has to come before DaysInMonth, which relies on it.
  if (year < 1 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour < 1 || hour > 12 ||
      minute > 59 || second > 59) {
    return std::nullopt;
  }
  // The remainder turns 12 into 0 before the afternoon is added: 12 AM gives 0, 12 PM gives 12 and
  // 4 PM gives 16.
  const int hour24 = hour % 12 + (designator == "PM" ? 12 : 0);
  return DateTime::Local(year, month, day, hour24, minute, second);
}

DateTime CommonDefine::LastRewardDateTime() {
  const std::string text = PrefsUtility::LoadString(Key_Next_Reward_DateTime, "");
  if (text.empty()) return Device::Current().Clock().Now();
  if (std::optional<DateTime> stored = ParseGeneralDateTime(text)) return *stored;
  Log::Warning("\"" + std::string(Key_Next_Reward_DateTime) + "\" holds \"" + text +
               "\", which is not a date and time; reading it as now");
  return Device::Current().Clock().Now();
}

void CommonDefine::SetLastRewardDateTime(const DateTime& value) {
  PrefsUtility::SaveString(Key_Next_Reward_DateTime, FormatGeneralDateTime(value.ToLocal()));
}

}  // namespace slugger
