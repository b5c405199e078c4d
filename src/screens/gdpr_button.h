// GDPRButton: the settings entry that reopens the consent dialog on its settings page. It is offered only
// while the dialog has been opened without full consent ("HAVE_GDPR" 1).
#pragma once

#include "platform/scene/binder.h"
#include "services/button_assistant.h"

namespace slugger {

class GDPRButton : public ButtonAssistant {
 public:
  // Method "HideGDPR".
  static void Bind(Binder<GDPRButton>& b);

  // Hides the entry unless "HAVE_GDPR" is 1.
  void Start() override;
  // The base click, then "SHOW_GDPR" 0 and the scene's dialog opened on its settings page (a scene
  // without a GDPRController is logged).
  void OnClick() override;
  // Hides the entry.
  void HideGDPR();
};

}  // namespace slugger
