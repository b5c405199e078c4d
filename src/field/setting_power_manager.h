// SettingPowerManager: the tuning panel's root. It finds the value rows beneath it and resets them all.
#pragma once

#include <vector>

#include "platform/scene/binder.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace slugger {

class ValueItem;

class SettingPowerManager : public Component {
 public:
  std::vector<Ref<ValueItem>> items;

  // Method "OnResetButtonClicked".
  static void Bind(Binder<SettingPowerManager>& b);

  // Collects every ValueItem beneath it, hidden ones included.
  void Start() override;
  // Resets each row still present to its default (which stores it).
  void OnResetButtonClicked();
};

}  // namespace slugger
