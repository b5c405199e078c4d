/*
 * Reads the address from the Label on its own object at the moment of the tap, so the text shown
 * is also the text opened.
 */
#include "screens/gdpr_link.h"

#include <string>

#include "platform/device/device.h"
#include "platform/device/web_address.h"
#include "platform/log/log.h"
#include "platform/scene/object.h"
#include "platform/ui/label.h"

namespace slugger {

void GDPRLink::Bind(Binder<GDPRLink>& b) { b.Method("OpenLink", &GDPRLink::OpenLink); }

void GDPRLink::OpenLink() {
  const Label* label = GetObject().GetComponent<Label>();
  if (label == nullptr) {
    Log::Error("GDPRLink on \"" + GetObject().Path() + "\": no Label holding the address; nothing opened");
    return;
  }
  const std::string& url = label->Text();
  Log::Info(url);
  // The check stands before the device call, so text that fails it never reaches OpenURL. The text
  // is already logged by then, refused or not.
  if (!IsWebAddress(url)) {
    Log::Error("GDPRLink on \"" + GetObject().Path() + "\": \"" + url +
               "\" is not an http or https address; refused, nothing opened");
    return;
  }
  Device::Current().OpenURL(url);
}

}  // namespace slugger
