/*
 * Formats floating-point values with std::to_chars, with one template behind both overloads.
 */
#include "platform/text/number_text.h"

#include <charconv>

namespace slugger {
namespace {

// The type is kept as given: 0.2f widened to double would print as 0.20000000298023224.
template <class T>
std::string Shortest(T value) {
  char text[64];
  const auto result = std::to_chars(text, text + sizeof text, value);
  return std::string(text, result.ptr);
}

}  // namespace

std::string ShortestText(float value) { return Shortest(value); }
std::string ShortestText(double value) { return Shortest(value); }

}  // namespace slugger
