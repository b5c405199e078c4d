#include "platform/device/web_address.h"

#include <algorithm>
#include <string>

namespace slugger {

bool IsWebAddress(std::string_view url) {
  std::string lowered(url.substr(0, 8));
  std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                 [](char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); });
  size_t hostAt = 0;
  if (lowered.starts_with("https://")) {
    hostAt = 8;
  } else if (lowered.starts_with("http://")) {
    hostAt = 7;
  } else {
    return false;
  }
  if (url.size() == hostAt || url[hostAt] == '/') return false;
  return std::none_of(url.begin(), url.end(), [](char c) {
    // Where char is signed, bytes from 0x80 up would be negative without this cast and count as
    // control characters.
    const auto byte = static_cast<unsigned char>(c);
    return byte <= 0x20 || byte == 0x7F;
  });
}

}  // namespace slugger
