/*
 * Fills numbered placeholders in one pass from left to right. Inserted texts are not scanned
 * again, so braces inside an argument come out unchanged.
 */
#include "platform/text/text_format.h"

#include "platform/log/log.h"

namespace slugger {

std::string FormatText(std::string_view format, std::initializer_list<std::string_view> args) {
  std::string out;
  out.reserve(format.size());
  FormatTextInto(out, format, args);
  return out;
}

// The format and the arguments must not view the text of `out`, which is cleared before they are
// read.
void FormatTextInto(std::string& out, std::string_view format, std::initializer_list<std::string_view> args) {
  out.clear();
  bool faulty = false;
  size_t i = 0;
  while (i < format.size()) {
    const char c = format[i];
    if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
      out += c;
      i += 2;
      continue;
    }
    if (c != '{') {
      if (c == '}') faulty = true;
      out += c;
      ++i;
      continue;
    }
    // "{digits}" with a text for that number; anything else is copied as it stands.
    size_t end = i + 1;
    size_t index = 0;
    // At most nine digits are read, so the index cannot overflow; a tenth digit then fails the
    // test for the closing brace.
    while (end < format.size() && format[end] >= '0' && format[end] <= '9' && end - i <= 9) {
      index = index * 10 + static_cast<size_t>(format[end] - '0');
      ++end;
    }
    if (end > i + 1 && end < format.size() && format[end] == '}' && index < args.size()) {
      out += args.begin()[index];
      i = end + 1;
      continue;
    }
    // Only the brace is copied here and scanning resumes right after it, so "{a{0}" still gets its
    // {0} filled.
    faulty = true;
    out += c;
    ++i;
  }
  if (faulty) {
    Log::Error("format text \"" + std::string(format) + "\" has a placeholder with no value (" +
               std::to_string(args.size()) + " given) or a stray brace: left as it stands");
  }
}

std::string FormatText(std::string_view format, int value) { return FormatText(format, {std::to_string(value)}); }

}  // namespace slugger
