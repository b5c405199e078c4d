/*
 * Shows one page of several and lights the matching tab. The pages' active flags are the only
 * record of which is shown: a tap sets them first, then has the tabs redraw themselves through
 * IsShown.
 */
#include "screens/settings_tab_button.h"

#include <string>
#include <vector>

#include "platform/log/log.h"
#include "platform/scene/object.h"
#include "screens/title_toggle_button.h"

namespace slugger {

void SettingsTabButton::Bind(Binder<SettingsTabButton>& b) {
  b.RequiredField("pages", &SettingsTabButton::pages);
  b.Field("index", &SettingsTabButton::index);
}

void SettingsTabButton::Start() { ShowState(); }

void SettingsTabButton::OnClick() {
  ButtonAssistant::OnClick();
  Object* parent = pages.Get();
  if (parent == nullptr) return;
  const auto& children = parent->Children();
  // The sign is tested before the cast, since -1 as size_t would be huge; with three pages, 0 to 2
  // pass.
  if (index < 0 || static_cast<size_t>(index) >= children.size()) {
    Log::Warning("settings tab \"" + GetObject().Path() + "\": no page " + std::to_string(index) + " under \"" +
                 parent->Path() + "\"");
    return;
  }
  for (size_t i = 0; i < children.size(); ++i) children[i]->SetActive(i == static_cast<size_t>(index));
  Object* tabs = GetObject().Parent();
  if (tabs == nullptr) return;
  // These children include this tab, so its own look is refreshed here too.
  for (const auto& sister : tabs->Children()) {
    if (SettingsTabButton* tab = sister->GetComponent<SettingsTabButton>()) tab->ShowState();
  }
}

bool SettingsTabButton::IsShown() const {
  const Object* parent = pages.Get();
  if (parent == nullptr || index < 0 || static_cast<size_t>(index) >= parent->Children().size()) return false;
  return parent->Children()[static_cast<size_t>(index)]->ActiveSelf();
}

void SettingsTabButton::ShowState() { TitleToggleButton::ShowOnOff(_sprite.Get(), _button.Get(), IsShown()); }

}  // namespace slugger
