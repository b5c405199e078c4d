#include "screens/gdpr_link.h"

#include <algorithm>
#include <string>

#include "platform/device/device.h"
#include "platform/log/log.h"
#include "platform/scene/object.h"
#include "platform/ui/label.h"

namespace slugger {

void GDPRLink::Bind(Binder<GDPRLink>& b) { b.Method("OpenLink", &GDPRLink::OpenLink); }

bool GDPRLink::IsWebAddress(std::string_view url) {
  const auto startsWith = [url](std::string_view scheme) {
    return url.size() >= scheme.size() && std::equal(scheme.begin(), scheme.end(), url.begin(), [](char s, char c) {
             return s == (c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
           });
  };
  size_t hostAt = 0;
  if (startsWith("https://")) {
    hostAt = 8;
  } else if (startsWith("http://")) {
    hostAt = 7;
  } else {
    return false;
  }
  if (url.size() == hostAt || url[hostAt] == '/') return false;
  return std::none_of(url.begin(), url.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte <= 0x20 || byte == 0x7F;
  });
}

void GDPRLink::OpenLink() {
  const Label* label = GetObject().GetComponent<Label>();
  if (label == nullptr) {
    Log::Error("GDPRLink on \"" + GetObject().Path() + "\": no Label holding the address; nothing opened");
    return;
  }
  const std::string& url = label->Text();
  Log::Info(url);
  if (!IsWebAddress(url)) {
    Log::Error("GDPRLink on \"" + GetObject().Path() + "\": \"" + url +
               "\" is not an http or https address; refused, nothing opened");
    return;
  }
  Device::Current().OpenURL(url);
}

}  // namespace slugger
