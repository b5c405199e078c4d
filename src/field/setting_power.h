// SettingPower: the tuning panel's open and close buttons, development aids: outside a run with them on
// (a developer build or --developer) the open button hides itself, so a player never meets the panel.
// Opening shows the panel. Closing on the title reloads the play scene so the new values are read; closed
// while a game is on (or its results), it only hides the panel and the game goes on, taking each new value
// the next time it reads it. With the preference "HIDE_DEBUG" at 1 the open button is drawn practically
// invisible (white at alpha 1/255) while it still takes taps.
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

  // The panel the button opens, or (for the close button) hides during a game.
  Ref<Object> settingPanel;
  bool IsCloseButton = false;

  // Fields "settingPanel", "IsCloseButton".
  static void Bind(Binder<SettingPower>& b);

  void Awake() override;
  void OnClick() override;
};

}  // namespace slugger
