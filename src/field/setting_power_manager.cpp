/*
 * Gathers the value rows once at start; a reset click then has each surviving row restore and
 * store its own default.
 */
#include "field/setting_power_manager.h"

#include "field/value_item.h"

namespace slugger {

void SettingPowerManager::Bind(Binder<SettingPowerManager>& b) {
  b.Method("OnResetButtonClicked", &SettingPowerManager::OnResetButtonClicked);
}

void SettingPowerManager::Start() {
  std::vector<ValueItem*> found;
  GetObject().GetComponentsInChildren(found, true);
  items.assign(found.begin(), found.end());
}

void SettingPowerManager::OnResetButtonClicked() {
  for (const Ref<ValueItem>& item : items) {
    // Rows are held as references, so one destroyed since Start is skipped.
    if (ValueItem* row = item.Get()) row->ResetValue();
  }
}

}  // namespace slugger
