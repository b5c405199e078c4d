/*
 * Shows or hides the settings entry by the stored consent state and, on a tap, opens the scene's
 * dialog through GDPRController.
 */
#include "screens/gdpr_button.h"

#include "platform/log/log.h"
#include "platform/scene/object.h"
#include "screens/gdpr_controller.h"

namespace slugger {

void GDPRButton::Bind(Binder<GDPRButton>& b) { b.Method("HideGDPR", &GDPRButton::HideGDPR); }

void GDPRButton::Start() {
  // Both 0 (never opened) and 2 (full consent) hide the entry.
  if (GDPRController::ReadPref(GDPRController::HAVE_GDPR) != 1) HideGDPR();
}

void GDPRButton::OnClick() {
  ButtonAssistant::OnClick();
  // ShowGDRPAtIndex activates the frame only when this is 0, so the reset must come before the
  // call.
  GDPRController::WritePref(GDPRController::SHOW_GDPR, 0);
  if (GDPRController* dialog = GDPRController::Instance()) {
    dialog->ShowGDRPAtIndex(GDPRController::SETTINGS_PAGE);
  } else {
    Log::Error("GDPRButton on \"" + GetObject().Path() + "\": the scene has no GDPRController to open");
  }
}

void GDPRButton::HideGDPR() { GetObject().SetActive(false); }

}  // namespace slugger
