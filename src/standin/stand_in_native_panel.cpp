/*
 * Turns clicks wired in a template into two signals and keeps the panel's backdrop as large as the
 * screen. Content reaches the fields and methods by the names registered in Bind, the native side
 * subscribes to the signals, and raising one changes nothing on the panel itself: it stays open
 * until a subscriber closes it. A reference the template leaves empty makes the matching operation
 * do nothing.
 */
#include "standin/stand_in_native_panel.h"

#include "platform/scene/object.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_root.h"
#include "platform/ui/widget.h"

namespace slugger {

void StandInNativePanel::Bind(Binder<StandInNativePanel>& b) {
  // These texts are what templates refer to, so renaming one here breaks the content that uses it.
  b.Field("backdrop", &StandInNativePanel::backdrop);
  b.Field("message", &StandInNativePanel::message);
  b.Field("closeControl", &StandInNativePanel::closeControl);
  b.Method("Close", &StandInNativePanel::Close);
  b.Method("Confirm", &StandInNativePanel::Confirm);
}

void StandInNativePanel::Awake() { CoverScreen(); }

void StandInNativePanel::LateUpdate() { CoverScreen(); }

void StandInNativePanel::Close() { _closed.Raise(); }

void StandInNativePanel::Confirm() { _confirmed.Raise(); }

void StandInNativePanel::SetMessage(const std::string& text) {
  Label* label = message.Get();
  if (label == nullptr || label->Text() == text) return;
  label->SetText(text);
}

void StandInNativePanel::ShowCloseControl(bool shown) {
  if (Object* control = closeControl.Get()) control->SetActive(shown);
}

// Asks for the effective state, so a control switched on under an inactive parent still counts as
// not shown.
bool StandInNativePanel::CloseControlShown() const {
  const Object* control = closeControl.Get();
  return control != nullptr && control->ActiveInHierarchy();
}

void StandInNativePanel::CoverScreen() {
  Widget* widget = backdrop.Get();
  const UIRoot* root = UIRoot::Find();
  if (widget == nullptr || root == nullptr) return;
  // Slightly larger than the screen, so no rounding leaves a strip of the game tappable at an edge.
  const glm::vec2 screen{UIRoot::VIRTUAL_WIDTH + 2.0f, root->VirtualHeight() + 2.0f};
  // The width is constant and the height follows the root, so the size is written only after the
  // height changed: a virtual height of 1136 gives 1138.
  if (widget->size != screen) widget->size = screen;
}

}  // namespace slugger
