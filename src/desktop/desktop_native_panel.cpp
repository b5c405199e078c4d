/*
 * Keeps a backdrop stretched over the screen and passes the panel's two controls on as events.
 * Content reaches Close and Confirm by their bound names; each only raises its event, so the panel
 * stays until a listener removes it.
 */
#include "desktop/desktop_native_panel.h"

#include "platform/scene/object.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_root.h"
#include "platform/ui/widget.h"

namespace slugger {

void DesktopNativePanel::Bind(Binder<DesktopNativePanel>& b) {
  b.Field("backdrop", &DesktopNativePanel::backdrop);
  b.Field("message", &DesktopNativePanel::message);
  b.Field("closeControl", &DesktopNativePanel::closeControl);
  b.Method("Close", &DesktopNativePanel::Close);
  b.Method("Confirm", &DesktopNativePanel::Confirm);
}

void DesktopNativePanel::Awake() { CoverScreen(); }

// Repeated each frame because the root's virtual height may have changed since the last one.
void DesktopNativePanel::LateUpdate() { CoverScreen(); }

void DesktopNativePanel::Close() { _closed.Raise(); }

void DesktopNativePanel::Confirm() { _confirmed.Raise(); }

void DesktopNativePanel::SetMessage(const std::string& text) {
  Label* label = message.Get();
  // A text that is already shown is not set again, so repeating the same message costs only a
  // comparison.
  if (label == nullptr || label->Text() == text) return;
  label->SetText(text);
}

void DesktopNativePanel::ShowCloseControl(bool shown) {
  if (Object* control = closeControl.Get()) control->SetActive(shown);
}

bool DesktopNativePanel::CloseControlShown() const {
  const Object* control = closeControl.Get();
  // A control that is itself on but sits under an inactive parent counts as not shown.
  return control != nullptr && control->ActiveInHierarchy();
}

void DesktopNativePanel::CoverScreen() {
  Widget* widget = backdrop.Get();
  const UIRoot* root = UIRoot::Find();
  if (widget == nullptr || root == nullptr) return;
  // Slightly larger than the screen, so no rounding leaves a strip of the game tappable at an edge.
  const glm::vec2 screen{UIRoot::VIRTUAL_WIDTH + 2.0f, root->VirtualHeight() + 2.0f};
  if (widget->size != screen) widget->size = screen;
}

}  // namespace slugger
