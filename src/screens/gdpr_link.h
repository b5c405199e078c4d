// GDPRLink: the consent dialog's privacy policy link, on a label whose text is the policy's web address.
// The address comes from content, so only an http or https address with a host is handed to the
// browser; any other text is logged as refused.
#pragma once

#include "platform/scene/binder.h"
#include "platform/scene/component.h"

namespace slugger {

class GDPRLink : public Component {
 public:
  // Method "OpenLink" for the label's button.
  static void Bind(Binder<GDPRLink>& b);

  // Logs the label's text and opens it through the device when it is a web address.
  void OpenLink();
};

}  // namespace slugger
