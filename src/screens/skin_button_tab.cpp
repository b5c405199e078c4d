/*
 * Keeps a pair of tabs in step: the tapped tab takes the focus, clears it on its partner, then
 * asks the picker to switch views. SetFocus changes only its own tab, so the two never call each
 * other in a loop.
 */
#include "screens/skin_button_tab.h"

#include "platform/log/log.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "platform/ui/enum_names.h"
#include "platform/ui/label.h"
#include "screens/picker_item.h"
#include "screens/skin_manager.h"

namespace slugger {

void SkinButtonTab::Bind(Binder<SkinButtonTab>& b) {
  b.Field("OtherButton", &SkinButtonTab::OtherButton);
  b.Field("skinManager", &SkinButtonTab::skinManager);
  b.Field("_tabType", &SkinButtonTab::_tabType);
}

void SkinButtonTab::Start() {
  ButtonText = Ref<Label>(GetObject().GetComponentInChildren<Label>(true));
  if (ButtonText.Get() == nullptr) Log::Warning("SkinButtonTab: \"" + GetObject().Path() + "\" has no label");
  // Only the character tab is set here; the stadium tab keeps its scene look until its first
  // SetFocus.
  if (_tabType == TabType::Chara) SetFocus(true);
}

void SkinButtonTab::SetFocus(bool focus) {
  IsFocus = focus;
  SetButtonLooks(_button.Get(), _sprite.Get(), focus ? SPRITE_ON : SPRITE_OFF);
  if (Label* label = ButtonText.Get()) {
    Transform& transform = label->GetObject().GetTransform();
    glm::vec3 position = transform.LocalPosition();
    // Only y is replaced, so the label keeps its x and z from the scene.
    position.y = focus ? LABEL_Y_FOCUSED : LABEL_Y_UNFOCUSED;
    transform.SetLocalPosition(position);
    label->SetAlpha(focus ? 1.0f : LABEL_ALPHA_UNFOCUSED);
  }
}

void SkinButtonTab::OnClick() {
  if (IsFocus) return;
  ButtonAssistant::OnClick();
  SetFocus(true);
  if (SkinButtonTab* other = OtherButton.Get()) other->SetFocus(false);
  if (SkinManager* picker = skinManager.Get()) {
    picker->FocusTab(_tabType);
  } else {
    Log::Warning("SkinButtonTab: no picker to switch");
  }
}

void ReadValue(const nlohmann::json& value, SkinButtonTab::TabType& out, BindContext& context) {
  size_t index = 0;
  // The names must stay in the enum's order, since the index is cast directly; on failure out
  // keeps its old value.
  if (ReadEnumName(value, {"Chara", "Stadium"}, index, context)) out = static_cast<SkinButtonTab::TabType>(index);
}

}  // namespace slugger
