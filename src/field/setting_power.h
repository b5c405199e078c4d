// SettingPower: the tuning panel's open and close buttons. Opening shows the panel; closing reloads the
// play scene so the new values are read. With the preference "HIDE_DEBUG" at 1 the button is drawn
// practically invisible (white at alpha 1/255) while it still takes taps.
#pragma once

#include <string_view>

#include "platform/scene/binder.h"
#include "platform/scene/ref.h"
#include "services/button_assistant.h"

namespace slugger {

class SettingPower : public ButtonAssistant {
 public:
  static constexpr std::string_view HIDE_DEBUG_KEY = "HIDE_DEBUG";
  static constexpr float HIDDEN_ALPHA = 1.0f / 255.0f;

  Ref<Object> settingPanel;
  bool IsCloseButton = false;

  // Fields "settingPanel", "IsCloseButton".
  static void Bind(Binder<SettingPower>& b);

  void Awake() override;
  void OnClick() override;
};

}  // namespace slugger
